// The page's exercise, as the window's exercise window: a heap drawn from a kind, a task, a
// size and a seed, and the task done by clicking, in order, the elements the algorithm moves,
// or by typing them. The checking, the texts and the picture come from the core
// (web/bridge/exercise_view.*, over ExerciseSession); this file keeps the controls, the delay
// before a ringed answer is carried out and the scores in the browser's storage.
"use strict";

(() => {
  const $ = (id) => document.getElementById(id);
  const WINDOW = "heapdemo::ExerciseWindow";
  // ExerciseWindow::kShowAnswerMilliseconds, and ExerciseScores::kKept.
  const SHOW_ANSWER_MS = 900;
  const KEPT = 20;
  const STORE = "heapdemo.exerciseScores";
  // ExerciseView::ReplyBit.
  const MOVED = 1;
  const RINGED = 2;
  const FINISHED = 4;
  const page = () => window.heapdemoPage;
  const state = { view: null, fit: null, timer: null, more: null };

  function word(source) {
    return page().session.word(WINDOW, source);
  }

  // ---- the scores, kept per kind and task, the oldest first, as the window keeps them ----

  function readScores() {
    try {
      const kept = JSON.parse(window.localStorage.getItem(STORE) || "{}");
      return kept && typeof kept === "object" ? kept : {};
    } catch {
      // Storage refused or a value no longer readable: the tries start again.
      return {};
    }
  }

  function keepTry(kind, task, entry) {
    const kept = readScores();
    const key = `${kind}:${task}`;
    const tries = Array.isArray(kept[key]) ? kept[key] : [];
    tries.push(entry);
    kept[key] = tries.slice(-KEPT);
    try {
      window.localStorage.setItem(STORE, JSON.stringify(kept));
    } catch {
      // A browser that keeps nothing still shows this try until the page closes.
      state.unkept = kept;
    }
  }

  function showScores() {
    const kind = Number($("exercise-kind").value);
    const task = Number($("exercise-task").value);
    const kept = state.unkept || readScores();
    const tries = Array.isArray(kept[`${kind}:${task}`]) ? kept[`${kind}:${task}`] : [];
    const list = $("exercise-scores");
    list.replaceChildren();
    const item = (text) => {
      const li = document.createElement("li");
      li.textContent = text;
      list.append(li);
    };
    if (tries.length === 0) item(word("No tries of this task yet."));
    const language = page().pageLanguage();
    const format = new Intl.DateTimeFormat(language, { dateStyle: "short", timeStyle: "short" });
    // The latest first: that is the one a student looks for.
    for (const t of [...tries].reverse())
      item(state.view.tryLine(t.seed | 0, t.right | 0, t.total | 0, Number(t.milliseconds) || 0, format.format(new Date(t.finished || 0))));
  }

  // ---- the controls ----

  function fillKinds() {
    const { core } = page();
    const more = page().moreKinds;
    if (state.more === more) return;
    state.more = more;
    const box = $("exercise-kind");
    const chosen = box.value;
    box.replaceChildren();
    for (let i = 0; i < core.ExerciseView.kindCount(more); ++i) {
      const kind = core.ExerciseView.kindAt(more, i);
      box.add(new Option(state.view.kindName(kind), String(kind)));
    }
    if ([...box.options].some((o) => o.value === chosen)) box.value = chosen;
    fillTasks();
  }

  function fillTasks() {
    const { core } = page();
    const kind = Number($("exercise-kind").value);
    const box = $("exercise-task");
    const chosen = box.value;
    box.replaceChildren();
    for (let i = 0; i < core.ExerciseView.taskCount(kind); ++i) {
      const task = core.ExerciseView.task(kind, i);
      box.add(new Option(state.view.taskName(task), String(task)));
    }
    // Delete-min first when the task chosen is not offered: every kind offers it.
    const offered = (value) => [...box.options].some((o) => o.value === value);
    box.value = offered(chosen) ? chosen : "1";
  }

  function stopTimer() {
    if (state.timer) clearTimeout(state.timer);
    state.timer = null;
  }

  function make() {
    stopTimer();
    const view = state.view;
    view.setTextbook(page().textbook);
    view.start(Number($("exercise-kind").value), Number($("exercise-task").value),
      Math.floor(Number($("exercise-size").value)), Math.floor(Number($("exercise-seed").value)));
    show();
    showScores();
  }

  function show() {
    const view = state.view;
    $("exercise-task-line").textContent = view.taskLine();
    $("exercise-message").textContent = view.message();
    $("exercise-progress").textContent = view.progress();
    $("exercise-result").textContent = view.result();
    $("exercise-frame-text").textContent = view.frameText();
    paint();
  }

  function paint() {
    const view = state.view;
    const canvas = $("exercise-view");
    if (!view || !$("exercise-dialog").open) return;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, canvas.clientWidth);
    const height = Math.max(1, canvas.clientHeight);
    if (canvas.width !== Math.round(width * ratio)) canvas.width = Math.round(width * ratio);
    if (canvas.height !== Math.round(height * ratio)) canvas.height = Math.round(height * ratio);
    const context = canvas.getContext("2d");
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, canvas.width, canvas.height);
    state.fit = null;
    if (!view.ready()) return;
    // Fitted and centred, enlarged at most twice, as the window's exercise picture.
    const naturalX = Math.max(1, view.extentX());
    const naturalY = Math.max(1, view.extentY());
    const scale = Math.min(2, width / naturalX, height / naturalY);
    const left = (width - naturalX * scale) / 2;
    const top = (height - naturalY * scale) / 2;
    state.fit = { scale, left, top };
    view.paint();
    context.setTransform(scale * ratio, 0, 0, scale * ratio, left * ratio, top * ratio);
    page().replay(view.ops(), view.texts(), page().canvasTarget(context, scale * ratio));
    if (view.ringX() >= 0) {
      // The right answer in a ring a little outside its ellipse, thick enough for a lecture hall.
      const { core } = page();
      context.beginPath();
      context.ellipse(view.ringX(), view.ringY(), core.ExerciseView.ringRadiusX(), core.ExerciseView.ringRadiusY(), 0, 0, 2 * Math.PI);
      context.strokeStyle = "#308cc6";
      context.lineWidth = Math.max(3, 3 * scale) / scale;
      context.stroke();
    }
  }

  // What an answer did: the message, the move, the ring and its delay, the end.
  function replied(bits) {
    if (bits & RINGED) {
      stopTimer();
      state.timer = setTimeout(() => {
        state.timer = null;
        replied(state.view.carryOutShown());
      }, SHOW_ANSWER_MS);
    }
    if (bits & FINISHED) {
      stopTimer();
      const view = state.view;
      keepTry(Number($("exercise-kind").value), Number($("exercise-task").value), {
        seed: view.seed(), right: view.score(), total: view.total(), milliseconds: view.milliseconds(), finished: Date.now(),
      });
      showScores();
    }
    show();
    if (bits & FINISHED) $("exercise-next").focus();
  }

  function answerTyped() {
    const field = $("exercise-answer");
    const text = field.value;
    field.value = "";
    if (state.view.showingAnswer()) stopTimer();
    replied(state.view.answerTyped(text));
  }

  function next() {
    const seed = $("exercise-seed");
    // The largest seed wraps to 1 rather than standing still.
    const now = Math.floor(Number(seed.value)) || 0;
    seed.value = String(now >= Number(seed.max) || now < 1 ? 1 : now + 1);
    make();
  }

  function open() {
    const { core } = page();
    if (!state.view) state.view = new core.ExerciseView(page().pageLanguage());
    $("exercise-size").max = String(core.ExerciseView.largestSize());
    $("exercise-answer").placeholder = word("a key, or K#N for the N-th equal key");
    fillKinds();
    if (!$("exercise-dialog").open) $("exercise-dialog").showModal();
    make();
    $("exercise-answer").focus();
  }

  function setup() {
    $("exercise-close").addEventListener("click", () => $("exercise-dialog").close());
    $("exercise-dialog").addEventListener("close", stopTimer);
    $("exercise-help").addEventListener("click", () => page().help("exercises.html"));
    $("exercise-kind").addEventListener("change", () => { fillTasks(); make(); });
    $("exercise-task").addEventListener("change", make);
    $("exercise-size").addEventListener("change", make);
    $("exercise-seed").addEventListener("change", make);
    $("exercise-check").addEventListener("click", answerTyped);
    $("exercise-next").addEventListener("click", next);
    $("exercise-answer").addEventListener("keydown", (event) => {
      if (event.key !== "Enter") return;
      event.preventDefault();
      answerTyped();
    });
    $("exercise-view").addEventListener("click", (event) => {
      const fit = state.fit;
      if (!fit) return;
      const box = event.currentTarget.getBoundingClientRect();
      const x = Math.floor((event.clientX - box.left - fit.left) / fit.scale);
      const y = Math.floor((event.clientY - box.top - fit.top) / fit.scale);
      if (state.view.showingAnswer()) stopTimer();
      replied(state.view.answerAt(x, y));
    });
    // A digit or # typed while the picture or a button has the focus goes to the answer, so
    // that a student at the keyboard never has to find the field first; F1 opens the help.
    $("exercise-dialog").addEventListener("keydown", (event) => {
      if (event.key === "F1") {
        event.preventDefault();
        page().help("exercises.html");
        return;
      }
      const target = event.target;
      const typing = target instanceof HTMLInputElement || target instanceof HTMLSelectElement;
      if (typing || event.ctrlKey || event.altKey || event.metaKey) return;
      if (!/^[0-9#]$/.test(event.key)) return;
      event.preventDefault();
      const field = $("exercise-answer");
      field.focus();
      field.value += event.key;
    });
    new ResizeObserver(() => paint()).observe($("exercise-view"));
  }

  // Where the element typed as name stands on the canvas, in CSS pixels from its corner:
  // what a click there answers (null when the frame shown has none).
  function placeOf(name) {
    const view = state.view;
    const fit = state.fit;
    if (!view || !fit || view.elementX(name) < 0) return null;
    return { x: fit.left + view.elementX(name) * fit.scale, y: fit.top + view.elementY(name) * fit.scale };
  }

  window.heapdemoExercise = { open, placeOf };
  setup();
})();
