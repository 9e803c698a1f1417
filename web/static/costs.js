// The page's costs view, as the window's costs window: the core's plot of the selected tab's
// history (web/bridge/page_costs.*) replayed on a canvas, the row under the pointer, zoom and
// scroll over the rows, the picture saved as PNG or SVG and the table copied as CSV. Every
// row, text and drawing comes from the core; this file keeps only which rows are shown.
"use strict";

(() => {
  const $ = (id) => document.getElementById(id);
  const WINDOW = "heapdemo::CostsWindow";
  // The fewest rows a zoom shows, and the plot's margins left and right of its panels
  // (CostsView::kFewestShown, CostsPlot::kLeftMargin and kRightMargin).
  const FEWEST = 4;
  const LEFT_MARGIN = 64;
  const RIGHT_MARGIN = 16;
  const page = () => window.heapdemoPage;
  const state = { costs: null, first: 0, count: 0, named: false };

  function word(source) {
    return page().session.word(WINDOW, source);
  }

  function rows() {
    return state.costs.rowCount();
  }

  // The rows shown: all of them (count 0) or count of them from first.
  function shown() {
    const all = rows();
    if (state.count === 0 || state.count >= all) return [0, all];
    return [Math.min(state.first, all - state.count), state.count];
  }

  function showRange(first, count) {
    count = Math.max(count, FEWEST);
    if (count >= rows()) {
      state.count = 0;
      state.first = 0;
    } else {
      state.count = count;
      state.first = Math.max(0, Math.min(first, rows() - count));
    }
    paint();
  }

  // Zooms to count rows about the pointer's column x, or the middle of the panels.
  function zoomTo(count, x) {
    const [first, now] = shown();
    const width = $("costs-view").clientWidth;
    const left = LEFT_MARGIN;
    const right = Math.max(left + 1, width - RIGHT_MARGIN);
    const at = x ?? (left + right) / 2;
    const fraction = Math.min(Math.max((at - left) / (right - left), 0), 1);
    const anchor = first + fraction * now;
    showRange(Math.floor(Math.max(0, anchor - fraction * count)), count);
  }

  const zoomIn = (x) => zoomTo(Math.max(FEWEST, Math.floor(shown()[1] / 2)), x);
  const zoomOut = (x) => zoomTo(shown()[1] * 2, x);
  const scrollBy = (steps) => {
    const [first, count] = shown();
    if (state.count !== 0) showRange(first + steps, count);
  };
  const step = () => Math.max(1, Math.floor(shown()[1] / 20));

  function size() {
    const canvas = $("costs-view");
    return [Math.max(1, canvas.clientWidth), Math.max(1, canvas.clientHeight)];
  }

  function paint() {
    if (!state.costs || !$("costs-dialog").open) return;
    const canvas = $("costs-view");
    const ratio = window.devicePixelRatio || 1;
    const [width, height] = size();
    if (canvas.width !== Math.round(width * ratio)) canvas.width = Math.round(width * ratio);
    if (canvas.height !== Math.round(height * ratio)) canvas.height = Math.round(height * ratio);
    const context = canvas.getContext("2d");
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    const [first, count] = shown();
    state.costs.paint(first, count, width, height);
    page().replay(state.costs.ops(), state.costs.texts(), page().canvasTarget(context));
    canvas.setAttribute("aria-label", state.costs.title());
  }

  function nameControls() {
    if (state.named) return;
    state.named = true;
    for (const element of document.querySelectorAll("[data-costs-word]"))
      element.textContent = word(element.dataset.costsWord);
  }

  function tell(text) {
    $("costs-status").textContent = text;
  }

  function open() {
    const { core, session } = page();
    if (!state.costs) state.costs = new core.PageCosts(session);
    nameControls();
    state.costs.refresh();
    state.first = 0;
    state.count = 0;
    tell("");
    $("costs-save-choice").hidden = true;
    if (!$("costs-dialog").open) $("costs-dialog").showModal();
    paint();
    $("costs-view").focus();
  }

  // After an operation or another tab: the rows anew, the end of the history kept in view
  // when it was shown, as the window's view follows a growing history.
  function changed() {
    if (!state.costs || !$("costs-dialog").open) return;
    const [first, count] = shown();
    const atEnd = first + count >= rows();
    state.costs.refresh();
    if (state.count !== 0 && atEnd) state.first = Math.max(0, rows() - state.count);
    paint();
  }

  function save(format) {
    $("costs-save-choice").hidden = true;
    const [width, height] = size();
    const [first, count] = shown();
    state.costs.paint(first, count, width, height);
    const name = "costs." + format;
    const saved = () => tell(page().session.phrase("heapdemo::LectureTools", "Picture saved to %1", name));
    if (format === "svg") {
      const svg = page().svgDrawing(state.costs.ops(), state.costs.texts(), width, height, "#fff");
      page().download(name, new Blob([svg], { type: "image/svg+xml" }));
      saved();
    } else {
      const canvas = document.createElement("canvas");
      canvas.width = width;
      canvas.height = height;
      page().replay(state.costs.ops(), state.costs.texts(), page().canvasTarget(canvas.getContext("2d")));
      canvas.toBlob((blob) => {
        if (!blob) return;
        page().download(name, blob);
        saved();
      }, "image/png");
    }
    paint();
  }

  // The table on the clipboard; where the browser refuses it, as a file.
  function copyTable() {
    const csv = state.costs.csv();
    const copied = () => tell(state.costs.copiedText());
    const asFile = () => {
      page().download("costs.csv", new Blob([csv], { type: "text/csv" }));
      copied();
    };
    if (navigator.clipboard) navigator.clipboard.writeText(csv).then(copied, asFile);
    else asFile();
  }

  function setup() {
    const canvas = $("costs-view");
    $("costs-zoom-in").addEventListener("click", () => zoomIn());
    $("costs-zoom-out").addEventListener("click", () => zoomOut());
    $("costs-all").addEventListener("click", () => showRange(0, rows()));
    $("costs-save").addEventListener("click", () => {
      $("costs-save-choice").hidden = !$("costs-save-choice").hidden;
    });
    $("costs-png").addEventListener("click", () => save("png"));
    $("costs-svg").addEventListener("click", () => save("svg"));
    $("costs-copy").addEventListener("click", copyTable);
    $("costs-help").addEventListener("click", () => page().help("amortized.html"));
    $("costs-close").addEventListener("click", () => $("costs-dialog").close());
    // The readout follows the pointer, as the window's tooltip does.
    canvas.addEventListener("pointermove", (event) => {
      const box = canvas.getBoundingClientRect();
      const row = state.costs.rowAt(Math.floor(event.clientX - box.left), Math.floor(event.clientY - box.top));
      const text = row < 0 ? "" : state.costs.rowText(row);
      canvas.title = text;
      if (text) tell(text);
    });
    // A click on a row steps through its operation, as in the window; the steps view opens
    // over this one, which stays open under it.
    canvas.addEventListener("click", (event) => {
      const box = canvas.getBoundingClientRect();
      const row = state.costs.rowAt(Math.floor(event.clientX - box.left), Math.floor(event.clientY - box.top));
      if (row < 0) return;
      if (!page().stepThroughChange(state.costs.rowChange(row)))
        tell(word("That operation is one key of a fill or a list, which the steps window " +
                  "shows only as a whole change: it shows the tab's latest operation"));
    });
    canvas.addEventListener("wheel", (event) => {
      event.preventDefault();
      const steps = event.deltaY !== 0 ? event.deltaY : event.deltaX;
      if (steps === 0) return;
      const box = canvas.getBoundingClientRect();
      if (event.ctrlKey) {
        if (steps < 0) zoomIn(event.clientX - box.left);
        else zoomOut(event.clientX - box.left);
      } else {
        // Up, as a page reads, goes back in the history.
        scrollBy((steps < 0 ? -1 : 1) * 3 * step());
      }
    }, { passive: false });
    canvas.addEventListener("keydown", (event) => {
      if (event.ctrlKey || event.altKey || event.metaKey) return;
      const run = {
        "+": () => zoomIn(), "=": () => zoomIn(), "-": () => zoomOut(), "−": () => zoomOut(),
        0: () => showRange(0, rows()),
        ArrowLeft: () => scrollBy(-step()), ArrowRight: () => scrollBy(step()),
        PageUp: () => scrollBy(-shown()[1]), PageDown: () => scrollBy(shown()[1]),
        Home: () => scrollBy(-rows()), End: () => scrollBy(rows()),
      }[event.key];
      if (!run) return;
      event.preventDefault();
      run();
    });
    new ResizeObserver(() => paint()).observe(canvas);
  }

  window.heapdemoCosts = { open, changed };
  setup();
})();
