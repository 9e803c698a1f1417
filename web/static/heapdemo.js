// The browser page of heapdemo: the window's controls over the core in WebAssembly
// (heapdemo_core.js, web/bridge). Every heap, layout and text comes from the core; this file
// only wires controls to the bridge's calls and replays the picture's recorded drawing calls.
"use strict";

(() => {
  const $ = (id) => document.getElementById(id);
  const MAIN = "heapdemo::MainDialog";
  const TOOLS = "heapdemo::LectureTools";
  const PAGE = "WebPage";
  // The window's picture font: the system's fixed font, about 10 points.
  const PICTURE_FONT = "13px monospace";
  const SILVER = "#c0c0c0";
  // The window's zoom steps reach from a tenth to eight times.
  const ZOOM_MIN = 1 / 64;
  const ZOOM_MAX = 8;
  // Recording canvas op codes (web/bridge/recording_canvas.h).
  const OP = { pen: 1, brush: 2, move: 3, line: 4, ellipse: 5, text: 6, rect: 7 };
  // The largest canvas a browser reliably makes for an image file.
  const LARGEST_IMAGE = 16384;

  let core = null;
  let session = null;
  const view = { zoom: 1, x: 0, y: 0, textbook: false, positions: false, ranks: false, more: false, large: false };
  // What the last operation left in the fields, so that Ctrl+Z there undoes the heap, not
  // the typing, as in the window.
  let fieldsLeft = null;

  // ---- language ----

  function pageLanguage() {
    const asked = new URLSearchParams(location.search).get("lang");
    if (asked === "ru" || asked === "en") return asked;
    return (navigator.language || "").toLowerCase().startsWith("ru") ? "ru" : "en";
  }

  function word(source) {
    return session.windowWord(source);
  }

  // ---- measuring text for the core, in the picture's font ----

  const measuring = document.createElement("canvas").getContext("2d");
  measuring.font = PICTURE_FONT;
  const probe = measuring.measureText("0123456789");
  const lineHeight = Math.ceil(
    (probe.fontBoundingBoxAscent || 11) + (probe.fontBoundingBoxDescent || 4));
  function measureText(text) {
    return [Math.ceil(measuring.measureText(text).width), lineHeight];
  }

  // ---- controls ----

  function nameControls() {
    document.documentElement.lang = pageLanguage();
    document.title = word("Heap demonstration");
    // A control of another of the window's windows names its context (data-*-in).
    const named = (element, source, context) => (context ? session.word(context, source) : word(source));
    for (const element of document.querySelectorAll("[data-word]"))
      element.textContent = named(element, element.dataset.word, element.dataset.wordIn);
    for (const element of document.querySelectorAll("[data-tip]"))
      element.title = named(element, element.dataset.tip, element.dataset.tipIn);
    for (const element of document.querySelectorAll("[data-label]"))
      element.setAttribute("aria-label", named(element, element.dataset.label, element.dataset.labelIn));
    $("status-icon").alt = word("Result of the last operation");
    $("about-version").textContent = "heapdemo " + core.PageSession.version();
  }

  function makeTabs() {
    const tabs = $("tabs");
    tabs.replaceChildren();
    const count = core.PageSession.kindCount(view.more);
    for (let kind = 0; kind < count; ++kind) {
      const tab = document.createElement("button");
      tab.type = "button";
      tab.setAttribute("role", "tab");
      tab.id = "tab-" + kind;
      tab.setAttribute("aria-controls", "panel");
      tab.textContent = session.tabText(kind);
      tab.title = session.tabToolTip(kind);
      tab.addEventListener("click", () => selectTab(kind, true));
      tabs.append(tab);
    }
    markSelectedTab();
  }

  function markSelectedTab() {
    const selected = session.selectedKind();
    for (const tab of $("tabs").children) {
      const on = tab.id === "tab-" + selected;
      tab.setAttribute("aria-selected", on ? "true" : "false");
      tab.tabIndex = on ? 0 : -1;
    }
    $("panel").setAttribute("aria-labelledby", "tab-" + selected);
    const offers = core.PageSession.offers(selected);
    for (const element of $("panel").querySelectorAll("[data-offer]"))
      element.hidden = (offers & Number(element.dataset.offer)) === 0;
  }

  function selectTab(kind, focus) {
    const count = core.PageSession.kindCount(view.more);
    kind = (kind + count) % count;
    showStatus(session.selectKind(kind));
    markSelectedTab();
    view.x = 0;
    view.y = 0;
    refresh();
    if (focus) $("tab-" + kind).focus();
  }

  function showStatus(text) {
    $("status").textContent = text;
  }

  // After an operation, as the window: the status, the picture, the text form, and the key
  // field focused with its text selected, so that the next key typed replaces it.
  function operated(status) {
    showStatus(status);
    const field = session.fieldText();
    if (field) $("key-field").value = field;
    refresh();
    $("key-field").select();
    $("key-field").focus();
    fieldsLeft = [$("key-field").value, $("delta-field").value];
  }

  function keyValue() {
    return $("key-field").value;
  }
  function deltaValue() {
    return $("delta-field").value;
  }

  const operations = {
    "add-button": () => session.addKey(keyValue()),
    "find-button": () => session.findMin(),
    "deletemin-button": () => session.deleteMin(),
    "increase-button": () => session.increase(keyValue(), deltaValue()),
    "decrease-button": () => session.decrease(keyValue(), deltaValue()),
    "delete-button": () => session.deleteSelected(),
  };

  // ---- the picture ----

  function canvasSize() {
    const canvas = $("view");
    return [canvas.clientWidth, canvas.clientHeight];
  }

  function refresh() {
    session.layout(view.textbook, view.positions, view.ranks);
    $("heap-text").textContent = session.heapText();
    paint();
    // The costs view follows new operations and tab changes while it is open.
    if (window.heapdemoCosts) window.heapdemoCosts.changed();
  }

  function colour(value) {
    if (value < 0) return null;
    const r = value & 0xff;
    const g = (value >> 8) & 0xff;
    const b = (value >> 16) & 0xff;
    return `rgb(${r},${g},${b})`;
  }

  // Replays the recorded calls on a 2-D context whose transform maps the layout's pixels.
  // Shapes are replayed, not pixels, so the picture is sharp at any zoom and pixel ratio.
  function replay(ops, texts, target) {
    const words = texts.length ? texts.split("\n") : [];
    let pen = null;
    let brush = null;
    let x = 0;
    let y = 0;
    target.lineWidth = 1;
    target.textBaseline = "top";
    target.font = PICTURE_FONT;
    for (let i = 0; i < ops.length;) {
      switch (ops[i]) {
        case OP.pen: pen = colour(ops[i + 1]); i += 2; break;
        case OP.brush: brush = colour(ops[i + 1]); i += 2; break;
        case OP.move: x = ops[i + 1]; y = ops[i + 2]; i += 3; break;
        case OP.line: {
          const tx = ops[i + 1];
          const ty = ops[i + 2];
          if (pen) target.line(x, y, tx, ty, pen);
          x = tx;
          y = ty;
          i += 3;
          break;
        }
        case OP.ellipse: target.ellipse(ops[i + 1], ops[i + 2], ops[i + 3], ops[i + 4], pen, brush); i += 5; break;
        case OP.text: target.text(ops[i + 1], ops[i + 2], words[ops[i + 3]]); i += 4; break;
        case OP.rect: target.rect(ops[i + 1], ops[i + 2], ops[i + 3], ops[i + 4], colour(ops[i + 5])); i += 6; break;
        default: i = ops.length;
      }
    }
    if (target.end) target.end();
  }

  // The replay's target on an HTML canvas. Lines in one pen go into one path, stroked when
  // anything else comes, so that a picture of many elements costs few strokes. The pen stays
  // at least one device pixel wide when zoomed out, so that a far-off view keeps its shape.
  function canvasTarget(context, zoom = 1) {
    let pathPen = null;
    const flush = () => {
      if (pathPen === null) return;
      context.strokeStyle = pathPen;
      context.stroke();
      pathPen = null;
    };
    return {
      set lineWidth(v) { context.lineWidth = Math.max(v, 1 / zoom); },
      set textBaseline(v) { context.textBaseline = v; },
      set font(v) { context.font = v; },
      line(x0, y0, x1, y1, pen) {
        if (pen !== pathPen) {
          flush();
          context.beginPath();
          pathPen = pen;
        }
        context.moveTo(x0 + 0.5, y0 + 0.5);
        context.lineTo(x1 + 0.5, y1 + 0.5);
      },
      ellipse(left, top, right, bottom, pen, brush) {
        flush();
        const rx = (right - left - 1) / 2;
        const ry = (bottom - top - 1) / 2;
        context.beginPath();
        context.ellipse(left + 0.5 + rx, top + 0.5 + ry, Math.max(rx, 0), Math.max(ry, 0), 0, 0, 2 * Math.PI);
        if (brush) { context.fillStyle = brush; context.fill(); }
        if (pen) { context.strokeStyle = pen; context.stroke(); }
      },
      text(x, y, text) {
        flush();
        context.fillStyle = "black";
        context.fillText(text, x, y);
      },
      rect(left, top, right, bottom, fill) {
        flush();
        context.fillStyle = fill;
        context.fillRect(left, top, right - left, bottom - top);
      },
      end: flush,
    };
  }

  function paint() {
    const canvas = $("view");
    const ratio = window.devicePixelRatio || 1;
    const [width, height] = canvasSize();
    if (canvas.width !== Math.round(width * ratio)) canvas.width = Math.round(width * ratio);
    if (canvas.height !== Math.round(height * ratio)) canvas.height = Math.round(height * ratio);
    const context = canvas.getContext("2d");
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.fillStyle = SILVER;
    context.fillRect(0, 0, canvas.width, canvas.height);
    const zoom = view.zoom;
    // A picture narrower than the view stands centred in the textbook layout, as the window's.
    const extentX = session.extentX() * zoom;
    const left = view.textbook && extentX < width ? -(width - extentX) / 2 : view.x;
    view.shownLeft = left;
    context.setTransform(ratio * zoom, 0, 0, ratio * zoom, -left * ratio, -view.y * ratio);
    session.paint(Math.floor(left / zoom), Math.floor(view.y / zoom),
                  Math.ceil((left + width) / zoom), Math.ceil((view.y + height) / zoom), zoom);
    replay(session.ops(), session.texts(), canvasTarget(context, zoom));
    const zoomText = $("zoom-text");
    zoomText.textContent = zoom === 1 ? "" : session.phrase(MAIN, "Zoom %1%", String(Number((zoom * 100).toPrecision(zoom < 0.1 ? 2 : 3))));
  }

  function scrollBy(dx, dy) {
    const [width, height] = canvasSize();
    const maxX = Math.max(0, session.extentX() * view.zoom - width);
    const maxY = Math.max(0, session.extentY() * view.zoom - height);
    view.x = Math.min(Math.max(0, view.x + dx), maxX);
    view.y = Math.min(Math.max(0, view.y + dy), maxY);
    paint();
  }

  function zoomTo(zoom, aboutX, aboutY) {
    zoom = Math.min(Math.max(zoom, ZOOM_MIN), ZOOM_MAX);
    const [width, height] = canvasSize();
    const ax = aboutX ?? width / 2;
    const ay = aboutY ?? height / 2;
    const layoutX = (view.x + ax) / view.zoom;
    const layoutY = (view.y + ay) / view.zoom;
    view.zoom = zoom;
    view.x = layoutX * zoom - ax;
    view.y = layoutY * zoom - ay;
    scrollBy(0, 0);
  }

  function fit() {
    const [width, height] = canvasSize();
    const x = session.extentX();
    const y = session.extentY();
    if (x === 0 || y === 0) return zoomTo(1);
    view.zoom = Math.min(Math.max(Math.min(width / x, height / y, 1), ZOOM_MIN), ZOOM_MAX);
    view.x = 0;
    view.y = 0;
    scrollBy(0, 0);
  }

  // The layout's pixel under the pointer.
  function layoutPoint(event) {
    const box = $("view").getBoundingClientRect();
    return [Math.floor((event.clientX - box.left + view.shownLeft) / view.zoom),
            Math.floor((event.clientY - box.top + view.y) / view.zoom)];
  }

  function setupPicture() {
    const canvas = $("view");
    let drag = null;
    canvas.addEventListener("pointerdown", (event) => {
      drag = { x: event.clientX, y: event.clientY, moved: false };
      canvas.setPointerCapture(event.pointerId);
    });
    canvas.addEventListener("pointermove", (event) => {
      if (!drag) {
        canvas.title = session.toolTip(...layoutPoint(event));
        return;
      }
      const dx = event.clientX - drag.x;
      const dy = event.clientY - drag.y;
      if (!drag.moved && Math.abs(dx) + Math.abs(dy) < 4) return;
      drag.moved = true;
      drag.x = event.clientX;
      drag.y = event.clientY;
      scrollBy(-dx, -dy);
    });
    canvas.addEventListener("pointerup", (event) => {
      const click = drag && !drag.moved;
      drag = null;
      if (!click) return;
      const status = session.pick(...layoutPoint(event));
      if (status) operated(status);
    });
    canvas.addEventListener("wheel", (event) => {
      event.preventDefault();
      const step = event.deltaMode === 1 ? event.deltaY * 20 : event.deltaY;
      if (event.ctrlKey) {
        const box = canvas.getBoundingClientRect();
        zoomTo(view.zoom * (step < 0 ? 1.25 : 0.8), event.clientX - box.left, event.clientY - box.top);
      } else if (event.shiftKey) {
        scrollBy(step, 0);
      } else {
        scrollBy(event.deltaX, step);
      }
    }, { passive: false });
    canvas.addEventListener("keydown", (event) => {
      const height = canvasSize()[1];
      const far = 1e12;
      const moves = {
        ArrowLeft: [-20, 0], ArrowRight: [20, 0], ArrowUp: [0, -20], ArrowDown: [0, 20],
        PageUp: [0, -height], PageDown: [0, height], Home: [-far, -far], End: [far, far],
      };
      const move = moves[event.key];
      if (!move || event.ctrlKey || event.altKey) return;
      event.preventDefault();
      scrollBy(move[0], move[1]);
    });
    new ResizeObserver(() => paint()).observe(canvas);
  }

  // ---- files and links ----

  function download(name, blob) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function savedAt() {
    const now = new Date();
    const two = (n) => String(n).padStart(2, "0");
    return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())} ${two(now.getHours())}:${two(now.getMinutes())}`;
  }

  function saveScript() {
    const name = "demonstration.heap";
    download(name, new Blob([session.script(savedAt())], { type: "text/plain" }));
    showStatus(session.phrase(TOOLS, "Script saved to %1", name));
  }

  function tell(title, text) {
    if (!text) return;
    $("note-title").textContent = title;
    $("note-text").textContent = text;
    $("note-dialog").showModal();
  }

  function openScript(text, name, fromLink) {
    const status = session.openScript(text, name, fromLink);
    if (session.usesFurtherKinds() && !view.more) {
      view.more = true;
      makeTabs();
    }
    markSelectedTab();
    view.x = 0;
    view.y = 0;
    refresh();
    showStatus(status);
    tell(word("Open script"), session.notes());
  }

  function openFile(file) {
    if (!file) return;
    const refused = session.refuseFile(file.name, file.size);
    if (refused) {
      tell(word("Open script"), refused);
      return;
    }
    file.text().then(
      (text) => openScript(text, file.name, false),
      () => showStatus(session.phrase(PAGE, "The file %1 could not be read", file.name)));
  }

  // The script travels in the fragment, which browsers never send to a server, as URL-safe
  // base64 of its UTF-8 bytes without padding.
  function encodeScript(text) {
    const bytes = new TextEncoder().encode(text);
    let binary = "";
    for (let i = 0; i < bytes.length; i += 0x8000)
      binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(binary).replaceAll("+", "-").replaceAll("/", "_").replace(/=+$/, "");
  }

  function decodeScript(encoded) {
    const base64 = encoded.replaceAll("-", "+").replaceAll("_", "/");
    const binary = atob(base64 + "===".slice((base64.length + 3) % 4));
    const bytes = Uint8Array.from(binary, (c) => c.charCodeAt(0));
    return new TextDecoder("utf-8", { fatal: true }).decode(bytes);
  }

  function copyLink() {
    const url = new URL(location.href);
    url.hash = "script=" + encodeScript(session.script(savedAt()));
    history.replaceState(null, "", url);
    const copied = () => showStatus(session.phrase(PAGE, "Link to this demonstration copied", ""));
    const shown = () => showStatus(session.phrase(PAGE, "Link to this demonstration: %1", url.href));
    if (navigator.clipboard) navigator.clipboard.writeText(url.href).then(copied, shown);
    else shown();
  }

  function openLink() {
    const fragment = new URLSearchParams(location.hash.slice(1));
    const encoded = fragment.get("script");
    if (encoded === null) return;
    let text;
    try {
      text = decodeScript(encoded);
    } catch {
      showStatus(session.phrase(PAGE, "The link holds no script that can be read", ""));
      return;
    }
    openScript(text, "", true);
  }

  // The recorded calls as an SVG drawing of width x height on a background colour.
  function svgDrawing(ops, texts, width, height, background) {
    const parts = [];
    const escape = (t) => t.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
    replay(ops, texts, {
      set lineWidth(v) {}, set textBaseline(v) {}, set font(v) {},
      line(x0, y0, x1, y1, pen) {
        parts.push(`<line x1="${x0 + 0.5}" y1="${y0 + 0.5}" x2="${x1 + 0.5}" y2="${y1 + 0.5}" stroke="${pen}"/>`);
      },
      ellipse(left, top, right, bottom, pen, brush) {
        const rx = (right - left - 1) / 2;
        const ry = (bottom - top - 1) / 2;
        parts.push(`<ellipse cx="${left + 0.5 + rx}" cy="${top + 0.5 + ry}" rx="${rx}" ry="${ry}" fill="${brush || "none"}" stroke="${pen || "none"}"/>`);
      },
      text(x, y, text) {
        parts.push(`<text x="${x}" y="${y}" dominant-baseline="text-before-edge">${escape(text)}</text>`);
      },
      rect(left, top, right, bottom, fill) {
        parts.push(`<rect x="${left}" y="${top}" width="${right - left}" height="${bottom - top}" fill="${fill}"/>`);
      },
    });
    return `<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}" font-family="monospace" font-size="13px">\n<rect width="100%" height="100%" fill="${background}"/>\n${parts.join("\n")}\n</svg>\n`;
  }

  function savePicture(format) {
    session.layout(view.textbook, view.positions, view.ranks);
    const width = Math.max(1, session.extentX());
    const height = Math.max(1, session.extentY());
    session.paint(0, 0, width, height, 1);
    const name = "heap." + format;
    if (format === "svg") {
      const svg = svgDrawing(session.ops(), session.texts(), width, height, SILVER);
      download(name, new Blob([svg], { type: "image/svg+xml" }));
      showStatus(session.phrase(TOOLS, "Picture saved to %1", name));
    } else {
      if (width > LARGEST_IMAGE || height > LARGEST_IMAGE) {
        showStatus(session.phrase(PAGE, "The picture is too large for an image file; save it as SVG", ""));
        paint();
        return;
      }
      const canvas = document.createElement("canvas");
      canvas.width = width;
      canvas.height = height;
      const context = canvas.getContext("2d");
      context.fillStyle = SILVER;
      context.fillRect(0, 0, width, height);
      replay(session.ops(), session.texts(), canvasTarget(context));
      canvas.toBlob((blob) => {
        if (!blob) return;
        download(name, blob);
        showStatus(session.phrase(TOOLS, "Picture saved to %1", name));
      }, "image/png");
    }
    paint();
  }

  // ---- dialogs ----

  function ask(dialogId, first) {
    const dialog = $(dialogId);
    return new Promise((resolve) => {
      dialog.addEventListener("close", () => resolve(dialog.returnValue), { once: true });
      dialog.returnValue = "";
      dialog.showModal();
      if (first) { $(first).select(); $(first).focus(); }
    });
  }

  async function addList() {
    if (await ask("list-dialog", "list-field") === "ok") operated(session.addList($("list-field").value));
  }

  // The window's list dialog of "Build from a list…": insert one by one, as "Add a list", or
  // build bottom-up, which replaces the heap.
  async function buildList() {
    if (await ask("build-dialog", "build-field") !== "ok") return;
    const text = $("build-field").value;
    operated($("build-bottom-up").checked ? session.buildList(text) : session.addList(text));
  }

  async function meldList() {
    if (await ask("meld-dialog", "meld-field") === "ok") operated(session.meldList($("meld-field").value));
  }

  async function fillKeys() {
    if (await ask("fill-dialog", "fill-count") !== "ok") return;
    operated(session.fill($("fill-count").value.trim(), $("fill-largest").value.trim(), $("fill-seed").value.trim()));
  }

  async function clearHeap() {
    if (await ask("clear-dialog") === "yes") operated(session.clear());
  }

  async function askPicture() {
    const format = await ask("picture-dialog");
    if (format === "png" || format === "svg") savePicture(format);
  }

  function helpPage(name = "index.html") {
    return (pageLanguage() === "en" ? "help/en/" : "help/") + name;
  }

  // The help view, on the page it last showed, or on page when one is named (F1 in the steps
  // view asks for the step-through's page, as in the window).
  function openHelp(page) {
    const frame = $("help-frame");
    if (typeof page === "string") frame.src = helpPage(page);
    else if (!frame.src) frame.src = helpPage();
    $("help-dialog").showModal();
  }


  // ---- the steps view ----

  // The window's steps window over the bridge's StepsView: the frames of the tab's latest
  // operation or of any standing one, each part of a frame as the core gives it.
  const STEPS = "heapdemo::StepsWindow";
  // A glide's length at speed 1; the slider's 1 to 10 give 1.5 s to 0.15 s, as the window's.
  const SLOWEST_GLIDE = 1500;
  const stepsState = { view: null, timer: null, glide: null, typed: "", problem: "", fit: null };
  // How long the sentence stands out when a step forward meets an open question.
  const FLASH_MILLISECONDS = 400;

  function reducedMotion() {
    return $("steps-reduce-motion").checked;
  }

  function stepsGlides() {
    return !reducedMotion() && stepsState.view.canGlide();
  }

  function glideMilliseconds() {
    return SLOWEST_GLIDE / Number($("steps-speed").value);
  }

  function stepsPaint(share) {
    const steps = stepsState.view;
    const canvas = $("steps-view");
    const ratio = window.devicePixelRatio || 1;
    const width = canvas.clientWidth;
    const height = canvas.clientHeight;
    if (canvas.width !== Math.round(width * ratio)) canvas.width = Math.round(width * ratio);
    if (canvas.height !== Math.round(height * ratio)) canvas.height = Math.round(height * ratio);
    const context = canvas.getContext("2d");
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.fillStyle = SILVER;
    context.fillRect(0, 0, canvas.width, canvas.height);
    if (!steps.hasOperation()) return;
    // Fitted and centred, enlarged at most twice, as the window's frame picture.
    const naturalX = Math.max(1, steps.extentX());
    const naturalY = Math.max(1, steps.extentY());
    const scale = Math.min(2, width / naturalX, height / naturalY);
    const left = (width - naturalX * scale) / 2;
    const top = (height - naturalY * scale) / 2;
    stepsState.fit = { scale, left, top };
    steps.paint(share, scale);
    context.setTransform(scale * ratio, 0, 0, scale * ratio, left * ratio, top * ratio);
    const figures = steps.figures();
    const figureTexts = steps.figureTexts();
    // The right paths under the elements, the rest of the working structures over them.
    drawFigures(context, figures, figureTexts, 0);
    replay(steps.ops(), steps.texts(), canvasTarget(context, scale * ratio));
    drawFigures(context, figures, figureTexts, 1);
  }

  // The working structures as the bridge placed them (StepsView::FigureOp).
  const FIGURE = { line: 1, ring: 2, box: 3, text: 4 };
  const FIGURE_SIZE = { 1: 9, 2: 9, 3: 7, 4: 5 };
  function drawFigures(context, figures, texts, over) {
    const words = texts.length ? texts.split("\n") : [];
    // Qt's dash patterns in pen widths, as the window draws them: dashed 4 on 2 off, dotted 1 on 2 off.
    const dashes = (dash, width) => (dash === 1 ? [4 * width, 2 * width] : dash === 2 ? [width, 2 * width] : []);
    context.save();
    context.font = PICTURE_FONT;
    context.textBaseline = "top";
    for (let i = 0; i < figures.length; i += FIGURE_SIZE[figures[i]] || figures.length) {
      if (figures[i + 1] !== over) continue;
      const f = figures.subarray(i + 2, i + FIGURE_SIZE[figures[i]]);
      context.beginPath();
      switch (figures[i]) {
        case FIGURE.line:
          context.strokeStyle = colour(f[4]);
          context.lineWidth = f[5];
          context.setLineDash(dashes(f[6], f[5]));
          context.moveTo(f[0] + 0.5, f[1] + 0.5);
          context.lineTo(f[2] + 0.5, f[3] + 0.5);
          context.stroke();
          break;
        case FIGURE.ring:
          context.strokeStyle = colour(f[4]);
          context.lineWidth = f[5];
          context.setLineDash(dashes(f[6], f[5]));
          context.ellipse(f[0], f[1], f[2], f[3], 0, 0, 2 * Math.PI);
          context.stroke();
          break;
        case FIGURE.box:
          context.setLineDash([]);
          context.fillStyle = colour(f[4]);
          context.fillRect(f[0], f[1], f[2], f[3]);
          context.strokeStyle = "black";
          context.lineWidth = 1;
          context.strokeRect(f[0] + 0.5, f[1] + 0.5, f[2] - 1, f[3] - 1);
          break;
        case FIGURE.text:
          context.fillStyle = "black";
          context.fillText(words[f[2]], f[0], f[1]);
          break;
      }
    }
    context.restore();
  }

  function stopGlide() {
    if (stepsState.glide) cancelAnimationFrame(stepsState.glide.request);
    stepsState.glide = null;
    stepsState.view.dropGlide();
  }

  function glideTo(frame) {
    const steps = stepsState.view;
    stopGlide();
    steps.holdForGlide();
    steps.showFrame(frame);
    const began = performance.now();
    const length = glideMilliseconds();
    const tick = (now) => {
      const share = Math.min(1, (now - began) / length);
      stepsPaint(share);
      if (share < 1) stepsState.glide.request = requestAnimationFrame(tick);
      else stepsState.glide = null;
    };
    stepsState.glide = { request: requestAnimationFrame(tick) };
    stepsWords();
  }

  function swatch(steps, i) {
    const canvas = document.createElement("canvas");
    const ratio = window.devicePixelRatio || 1;
    canvas.width = 30 * ratio;
    canvas.height = 20 * ratio;
    canvas.setAttribute("aria-hidden", "true");
    const context = canvas.getContext("2d");
    context.scale(ratio, ratio);
    const ring = steps.legendRingWidth(i);
    context.beginPath();
    context.ellipse(15, 10, 11, 7, 0, 0, 2 * Math.PI);
    if (ring > 0) {
      context.lineWidth = ring;
      context.strokeStyle = colour(steps.legendRing(i));
      context.stroke();
    }
    context.fillStyle = colour(steps.legendFill(i));
    context.fill();
    context.lineWidth = 1;
    context.strokeStyle = "black";
    context.stroke();
    const label = steps.legendLabel(i);
    if (label) {
      context.fillStyle = "black";
      context.font = "10px monospace";
      context.fillText(label, 2, 9);
    }
    return canvas;
  }

  // The parts that stay for the whole operation: its title, pseudocode, legend and list.
  function stepsOperation() {
    const steps = stepsState.view;
    $("steps-title").textContent = steps.title();
    const list = $("steps-operations");
    list.replaceChildren();
    for (let i = 0; i < steps.operationCount(); ++i) list.append(new Option(steps.operationName(i), String(i)));
    list.value = String(steps.chosenOperation());
    list.disabled = steps.operationCount() === 0;
    const code = $("steps-code");
    code.replaceChildren();
    for (const text of steps.hasOperation() ? steps.pseudocode().split("\n") : []) {
      const line = document.createElement("li");
      line.textContent = text;
      code.append(line);
    }
    const legend = $("steps-legend");
    legend.replaceChildren();
    for (let i = 0; i < steps.legendCount(); ++i) {
      const entry = document.createElement("li");
      const name = document.createElement("span");
      name.textContent = steps.legendName(i);
      entry.append(swatch(steps, i), name);
      legend.append(entry);
    }
    legend.hidden = steps.legendCount() === 0;
    for (const id of ["steps-first", "steps-back", "steps-play", "steps-forward", "steps-last", "steps-speed", "steps-scrubber"])
      $(id).disabled = !steps.hasOperation();
    $("steps-view").setAttribute("aria-label", steps.title());
  }

  // The words of the frame shown: the sentence (a live region), counters, the running
  // line, the working structures and the scrubber.
  function stepsWords() {
    const steps = stepsState.view;
    $("steps-sentence").textContent = steps.sentence();
    $("steps-counters").textContent = steps.counters();
    $("steps-position").textContent = steps.stepOf();
    $("steps-work").textContent = steps.workLines();
    $("steps-frame-text").textContent = steps.frameText();
    stepsStrip(steps);
    const scrubber = $("steps-scrubber");
    scrubber.max = String(Math.max(0, steps.frameCount() - 1));
    scrubber.value = String(steps.frame());
    scrubber.setAttribute("aria-valuetext", steps.stepOf());
    predictRow();
    const line = steps.line();
    [...$("steps-code").children].forEach((item, i) => {
      if (i + 1 === line) item.setAttribute("aria-current", "step");
      else item.removeAttribute("aria-current");
    });
  }

  // The key array or the degree table, cell by cell as the core gives them.
  function stepsStrip(steps) {
    const name = steps.stripName();
    $("steps-strip").hidden = !name;
    $("steps-strip-name").textContent = name;
    $("steps-strip").setAttribute("aria-label", name);
    $("steps-strip-note").textContent = steps.stripNote();
    const cells = $("steps-cells");
    cells.replaceChildren();
    const from = steps.stripArrowFrom();
    const to = steps.stripArrowTo();
    for (let i = 0; i < steps.stripCount(); ++i) {
      const cell = document.createElement("div");
      cell.className = "cell" + (steps.stripApart(i) ? " apart" : "") + (i === from ? " from" : "") + (i === to ? " to" : "");
      const label = document.createElement("small");
      label.textContent = steps.stripLabel(i);
      const value = document.createElement("span");
      value.textContent = steps.stripValue(i) || "\u00a0";
      const fill = steps.stripFill(i);
      if (fill >= 0) value.style.background = colour(fill);
      if (steps.stripApart(i)) cell.title = steps.stripToolTip(i);
      cell.append(label, value);
      cells.append(cell);
    }
  }

  function stepsShow(frame) {
    stopGlide();
    stepsState.view.showFrame(frame);
    stepsWords();
    stepsPaint(1);
  }

  function stepsForward() {
    const steps = stepsState.view;
    if (!steps.hasOperation() || steps.frame() + 1 >= steps.frameCount()) return false;
    // In predict mode a step onto a decision waits for the answer; → and Space do not pass it.
    const wasOpen = steps.questionOpen();
    if (steps.holdForQuestion()) {
      stopPlaying();
      asked(wasOpen);
      return false;
    }
    if (stepsGlides()) glideTo(steps.frame() + 1);
    else stepsShow(steps.frame() + 1);
    steps.askIfDue();
    if (steps.questionOpen()) {
      stopPlaying();
      asked(false);
    }
    return true;
  }

  // A question opened (or, asked again, flashed): its words and the answer row.
  function asked(again) {
    stopGlide();
    stepsState.typed = "";
    stepsState.problem = "";
    stepsWords();
    stepsPaint(1);
    if (again) {
      const sentence = $("steps-sentence");
      sentence.classList.add("flash");
      setTimeout(() => sentence.classList.remove("flash"), FLASH_MILLISECONDS);
      // Told again, for ears as for eyes.
      sentence.textContent = "";
      sentence.textContent = stepsState.view.sentence();
    }
  }

  function predictRow() {
    const steps = stepsState.view;
    const on = steps.predicting() && steps.hasOperation();
    $("steps-predict-row").hidden = !on;
    if (!on) return;
    $("steps-predict-score").textContent = steps.predictScore();
    const yesNo = steps.questionOpen() && steps.questionYesNo();
    $("steps-yes").hidden = !yesNo;
    $("steps-no").hidden = !yesNo;
    const typed = $("steps-predict-typed");
    if (steps.predictNote()) typed.textContent = steps.predictNote();
    else if (!steps.questionOpen() || yesNo) typed.textContent = "";
    else if (stepsState.problem) typed.textContent = stepsState.problem;
    else typed.textContent = session.phrase(STEPS, "Answer: %1", stepsState.typed);
  }

  // An answer was settled (true): the frame that explains it is shown, with the verdict.
  function answered(settled) {
    if (!settled) return;
    stepsState.typed = "";
    stepsState.problem = "";
    stopGlide();
    stepsWords();
    stepsPaint(1);
  }

  // The answer keys of an open question: digits and # (№ on a Russian keyboard), Backspace,
  // Enter; Y and N for a yes/no question. True when the key was taken.
  function answerKey(event) {
    const steps = stepsState.view;
    if (!steps.questionOpen() || event.ctrlKey || event.metaKey || event.altKey) return false;
    const key = event.key;
    if (steps.questionYesNo()) {
      if (key !== "y" && key !== "Y" && key !== "n" && key !== "N") return false;
      answered(steps.answerYes(key === "y" || key === "Y"));
      return true;
    }
    stepsState.problem = "";
    if (key === "Backspace") {
      stepsState.typed = stepsState.typed.slice(0, -1);
    } else if (key === "Enter") {
      if (!stepsState.typed) return true;
      const typed = stepsState.typed;
      const problem = steps.answerTyped(typed);
      if (problem) stepsState.problem = problem;
      else return answered(true), true;
    } else if (/^[0-9]$/.test(key) || key === "#" || key === "№") {
      stepsState.typed += key === "№" ? "#" : key;
    } else {
      return false;
    }
    predictRow();
    return true;
  }

  function stepsInterval() {
    // While gliding each step of Play takes the glide's time, so that every glide is seen whole.
    return stepsGlides() ? glideMilliseconds() : 1000 / Number($("steps-speed").value);
  }

  function stopPlaying() {
    clearInterval(stepsState.timer);
    stepsState.timer = null;
    $("steps-play").textContent = "▶";
    $("steps-play").setAttribute("aria-pressed", "false");
  }

  function startPlaying() {
    clearInterval(stepsState.timer);
    stepsState.timer = setInterval(() => {
      if (!stepsForward()) stopPlaying();
    }, stepsInterval());
    $("steps-play").textContent = "||";
    $("steps-play").setAttribute("aria-pressed", "true");
  }

  function togglePlay() {
    const steps = stepsState.view;
    if (stepsState.timer) return stopPlaying();
    if (!steps.hasOperation()) return;
    // Playing from the last frame starts again from the first.
    if (steps.frame() + 1 >= steps.frameCount()) stepsShow(0);
    // Play stops before a question as a step forward does.
    const wasOpen = steps.questionOpen();
    if (steps.holdForQuestion()) return asked(wasOpen);
    startPlaying();
  }

  const stepKeys = {
    ArrowLeft: () => stepsShow(stepsState.view.frame() - 1),
    ArrowRight: () => stepsForward(),
    Home: () => stepsShow(0),
    End: () => stepsShow(stepsState.view.frameCount() - 1),
    " ": togglePlay,
    // The textbook layout, one option with the main picture's, as Ctrl+L in the window.
    l: toggleStepsTextbook,
    L: toggleStepsTextbook,
  };

  function toggleStepsTextbook() {
    view.textbook = !view.textbook;
    refresh();
    stopGlide();
    stepsState.view.setTextbook(view.textbook);
    stepsWords();
    stepsPaint(1);
  }

  function openSteps() {
    openStepsOn(() => stepsState.view.showTab());
  }

  // Opens the view on what show() chooses (the tab's latest operation, or a change of it)
  // and answers what show() answered.
  function openStepsOn(show) {
    const steps = stepsState.view;
    stopPlaying();
    steps.setTextbook(view.textbook);
    const shown = show();
    stepsOperation();
    $("steps-dialog").showModal();
    stepsWords();
    stepsPaint(1);
    $("steps-forward").focus();
    return shown;
  }

  function setupSteps() {
    stepsState.view = new core.StepsView(session, pageLanguage());
    // The "Reduce motion" box starts as the browser's wish for less motion says.
    $("steps-reduce-motion").checked = window.matchMedia("(prefers-reduced-motion: reduce)").matches;
    $("steps-reduce-motion").addEventListener("change", () => {
      if (reducedMotion()) { stopGlide(); stepsPaint(1); }
      if (stepsState.timer) startPlaying();
    });
    $("steps-large").addEventListener("change", (event) => setLargeText(event.target.checked));
    $("steps-speed").addEventListener("input", () => { if (stepsState.timer) startPlaying(); });
    $("steps-first").addEventListener("click", () => stepsShow(0));
    $("steps-back").addEventListener("click", () => stepsShow(stepsState.view.frame() - 1));
    $("steps-forward").addEventListener("click", () => stepsForward());
    $("steps-last").addEventListener("click", () => stepsShow(stepsState.view.frameCount() - 1));
    $("steps-play").addEventListener("click", togglePlay);
    $("steps-scrubber").addEventListener("input", (event) => stepsShow(Number(event.target.value)));
    $("steps-operations").addEventListener("change", (event) => {
      stopPlaying();
      stopGlide();
      const problem = stepsState.view.chooseOperation(Number(event.target.value));
      stepsOperation();
      if (problem) $("steps-title").textContent = problem;
      stepsWords();
      stepsPaint(1);
    });
    $("steps-close").addEventListener("click", () => $("steps-dialog").close());
    $("steps-predict").addEventListener("change", (event) => {
      stepsState.view.setPredict(event.target.checked);
      stepsState.view.askIfDue();
      stepsWords();
    });
    $("steps-yes").addEventListener("click", () => answered(stepsState.view.answerYes(true)));
    $("steps-no").addEventListener("click", () => answered(stepsState.view.answerYes(false)));
    // An answer by click: the element under the pointer, back through the picture's fit.
    $("steps-view").addEventListener("click", (event) => {
      const fit = stepsState.fit;
      if (!fit || !stepsState.view.questionOpen()) return;
      const box = event.currentTarget.getBoundingClientRect();
      const x = Math.floor((event.clientX - box.left - fit.left) / fit.scale);
      const y = Math.floor((event.clientY - box.top - fit.top) / fit.scale);
      answered(stepsState.view.answerAt(x, y));
    });
    $("steps-cells").addEventListener("click", (event) => {
      const cell = event.target.closest(".cell");
      if (!cell || !stepsState.view.questionOpen()) return;
      answered(stepsState.view.answerCell([...$("steps-cells").children].indexOf(cell)));
    });
    $("steps-dialog").addEventListener("close", () => { stopPlaying(); stopGlide(); });
    // The frame keys work whatever has the focus in the view, as in the window, except
    // where a control needs them itself: the list and the sliders take the arrow keys.
    $("steps-dialog").addEventListener("keydown", (event) => {
      if (answerKey(event)) {
        event.preventDefault();
        return;
      }
      if (event.ctrlKey || event.metaKey || event.altKey) return;
      const target = event.target;
      if (target instanceof HTMLSelectElement) return;
      if (target instanceof HTMLInputElement && target.type === "range" && event.key !== " ") return;
      if (target instanceof HTMLInputElement && target.type === "checkbox" && event.key === " ") return;
      if (event.key === "F1") {
        event.preventDefault();
        openHelp("steps.html");
        return;
      }
      const run = stepKeys[event.key];
      if (!run) return;
      event.preventDefault();
      run();
    });
    window.addEventListener("resize", () => { if ($("steps-dialog").open) stepsPaint(1); });
  }

  // ---- the menu ----

  // The window's menu entries with the page's keys (../shared/keys.md, the browser page).
  const menuEntries = [
    { text: "Zoom in", key: "+", run: () => zoomTo(view.zoom * 1.25) },
    { text: "Zoom out", key: "−", run: () => zoomTo(view.zoom * 0.8) },
    { text: "Actual size", key: "0", run: () => zoomTo(1) },
    { text: "Fit the whole heap", key: "F", run: fit },
    null,
    { text: "Show positions", key: "I", check: () => view.positions, run: () => { view.positions = !view.positions; refresh(); } },
    { text: "Textbook layout", key: "L", check: () => view.textbook, run: () => { view.textbook = !view.textbook; refresh(); } },
    { text: "Show ranks", check: () => view.ranks, run: () => { view.ranks = !view.ranks; refresh(); } },
    { text: "Large text", check: () => view.large, run: () => setLargeText(!view.large) },
    { text: "More heap kinds", check: () => view.more, run: toggleMoreKinds },
    null,
    { text: "Undo", key: "Ctrl+Z", run: () => operated(session.undo()) },
    { text: "Redo", key: "Ctrl+Y", run: () => operated(session.redo()) },
    { text: "Add a list of keys…", run: addList },
    // Shown on the kinds that offer them (PageSession.offers), as the window's menu shows them.
    { text: "Build from a list…", offer: 128, run: buildList },
    { text: "Sort the heap", offer: 256, run: () => operated(session.sortHeap()) },
    { text: "Meld with a new heap of keys…", offer: 512, run: meldList },
    { text: "Fill with random keys…", run: fillKeys },
    { text: "Costs: actual and amortized, over the tab's history…", key: "G", run: () => window.heapdemoCosts.open() },
    { text: "Clear the heap", run: clearHeap },
    null,
    { text: "Open script…", key: "Ctrl+O", run: () => $("file-picker").click() },
    { text: "Save script…", key: "Ctrl+S", run: saveScript },
    { text: "Save picture…", key: "Ctrl+Shift+S", run: askPicture },
    { text: "Copy link", run: copyLink },
    null,
    { text: "Step through the last operation…", key: "T", run: openSteps },
    { text: "Exercise: do the operation yourself…", key: "J", run: () => window.heapdemoExercise.open() },
  ];

  // One option, as in the window: the status line and the steps view follow it, and the
  // steps view's own box turns it over.
  function setLargeText(on) {
    view.large = on;
    $("status-bar").classList.toggle("large", on);
    $("steps-dialog").classList.toggle("large", on);
    $("steps-large").checked = on;
  }

  function toggleMoreKinds() {
    view.more = !view.more;
    // Leaving a further kind's tab for the first one when they go, as the window does.
    if (!view.more && session.selectedKind() >= core.PageSession.kindCount(false)) showStatus(session.selectKind(0));
    makeTabs();
    refresh();
  }

  function makeMenu() {
    const menu = $("menu");
    menu.replaceChildren();
    for (const entry of menuEntries) {
      if (entry === null) {
        const line = document.createElement("div");
        line.setAttribute("role", "separator");
        menu.append(line);
        continue;
      }
      const item = document.createElement("button");
      item.type = "button";
      item.setAttribute("role", "menuitem");
      item.tabIndex = -1;
      const check = document.createElement("span");
      check.className = "check";
      check.setAttribute("aria-hidden", "true");
      const text = document.createElement("span");
      text.textContent = word(entry.text);
      item.append(check, text);
      if (entry.key) {
        const key = document.createElement("kbd");
        key.textContent = entry.key;
        key.setAttribute("aria-hidden", "true");
        item.append(key);
        item.setAttribute("aria-keyshortcuts", entry.key.replace("−", "-").replaceAll("Ctrl", "Control"));
      }
      item.entry = entry;
      item.addEventListener("click", () => { closeMenu(true); entry.run(); });
      menu.append(item);
    }
  }

  function menuItems() {
    return [...$("menu").querySelectorAll("[role=menuitem]:not([hidden])")];
  }

  function openMenu() {
    const menu = $("menu");
    const offers = core.PageSession.offers(session.selectedKind());
    for (const item of menu.querySelectorAll("[role=menuitem]"))
      item.hidden = item.entry.offer !== undefined && (offers & item.entry.offer) === 0;
    for (const item of menuItems())
      item.querySelector(".check").textContent = item.entry.check && item.entry.check() ? "✓" : "";
    menu.hidden = false;
    $("menu-button").setAttribute("aria-expanded", "true");
    menuItems()[0].focus();
  }

  function closeMenu(refocus) {
    $("menu").hidden = true;
    $("menu-button").setAttribute("aria-expanded", "false");
    if (refocus) $("menu-button").focus();
  }

  function setupMenu() {
    makeMenu();
    $("menu-button").addEventListener("click", () => ($("menu").hidden ? openMenu() : closeMenu(false)));
    $("menu").addEventListener("keydown", (event) => {
      const items = menuItems();
      const at = items.indexOf(document.activeElement);
      const go = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: items.length - 1 }[event.key];
      if (go !== undefined) {
        event.preventDefault();
        items[(go + items.length) % items.length].focus();
      } else if (event.key === "Escape") {
        event.preventDefault();
        closeMenu(true);
      } else if (event.key === "Tab") {
        closeMenu(false);
      }
    });
    document.addEventListener("pointerdown", (event) => {
      if (!$("menu").hidden && !$("top-row").contains(event.target)) closeMenu(false);
    });
  }

  // ---- keys ----

  function inTextField(target) {
    return target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement;
  }

  function digitField(target) {
    return target === $("key-field") || target === $("delta-field");
  }

  function setupKeys() {
    document.addEventListener("keydown", (event) => {
      if (document.querySelector("dialog[open]")) return;
      const ctrl = event.ctrlKey || event.metaKey;
      const key = event.key;
      const field = inTextField(event.target);
      const left = fieldsLeft && fieldsLeft[0] === $("key-field").value && fieldsLeft[1] === $("delta-field").value;
      let run = null;
      if (ctrl && (key === "Enter")) run = () => operated(session.addKey(keyValue()));
      else if (ctrl && !event.shiftKey && (key === "z" || key === "Z") && (!field || left)) run = () => operated(session.undo());
      else if (ctrl && (((key === "y" || key === "Y") && !event.shiftKey) || ((key === "z" || key === "Z") && event.shiftKey)) && (!field || left)) run = () => operated(session.redo());
      else if (ctrl && !event.shiftKey && (key === "o" || key === "O")) run = () => $("file-picker").click();
      else if (ctrl && !event.shiftKey && (key === "s" || key === "S")) run = saveScript;
      else if (ctrl && event.shiftKey && (key === "s" || key === "S")) run = askPicture;
      else if (key === "F1") run = openHelp;
      // The key and delta fields take typed digits only, as the window's: every other
      // printable key there is free for the single-key commands (0 stays a digit).
      else if (!ctrl && !event.altKey && (!field || digitField(event.target))) {
        const single = {
          "+": () => zoomTo(view.zoom * 1.25), "=": () => zoomTo(view.zoom * 1.25),
          "-": () => zoomTo(view.zoom * 0.8), "0": () => zoomTo(1),
          f: fit, F: fit,
          l: () => { view.textbook = !view.textbook; refresh(); }, L: () => { view.textbook = !view.textbook; refresh(); },
          i: () => { view.positions = !view.positions; refresh(); }, I: () => { view.positions = !view.positions; refresh(); },
          "[": () => selectTab(session.selectedKind() - 1, true), "]": () => selectTab(session.selectedKind() + 1, true),
          m: openMenu, M: openMenu,
          t: openSteps, T: openSteps,
          g: () => window.heapdemoCosts.open(), G: () => window.heapdemoCosts.open(),
          j: () => window.heapdemoExercise.open(), J: () => window.heapdemoExercise.open(),
        };
        if (!$("menu").contains(event.target)) run = single[key] || null;
        if (field && key === "0") run = null;
        if (!run && field && key.length === 1 && !/[0-9]/.test(key)) run = () => {};
      }
      if (!run) return;
      event.preventDefault();
      run();
    });
    // Arrow keys move between the tabs, as a tab strip does.
    $("tabs").addEventListener("keydown", (event) => {
      const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      if (step === undefined) return;
      event.preventDefault();
      selectTab(session.selectedKind() + step, true);
    });
    // Enter in a field presses the default button, help, as in the window.
    for (const id of ["key-field", "delta-field"])
      $(id).addEventListener("keydown", (event) => {
        if (event.key === "Enter" && !event.ctrlKey && !event.metaKey) {
          event.preventDefault();
          openHelp();
        }
      });
  }

  // ---- start ----

  function setupControls() {
    for (const [id, run] of Object.entries(operations)) $(id).addEventListener("click", () => operated(run()));
    $("help-button").addEventListener("click", openHelp);
    $("about-button").addEventListener("click", () => $("about-dialog").showModal());
    $("help-close").addEventListener("click", () => $("help-dialog").close());
    $("help-back").addEventListener("click", () => $("help-frame").contentWindow.history.back());
    $("help-home").addEventListener("click", () => { $("help-frame").src = helpPage(); });
    $("file-picker").addEventListener("change", (event) => {
      openFile(event.target.files[0]);
      event.target.value = "";
    });
    document.addEventListener("dragover", (event) => event.preventDefault());
    document.addEventListener("drop", (event) => {
      event.preventDefault();
      openFile(event.dataTransfer.files[0]);
    });
  }

  async function start() {
    const problem = (text) => { $("status").textContent = text; };
    try {
      core = await createHeapdemo({ measureText });
    } catch (error) {
      problem(String(error));
      return;
    }
    session = new core.PageSession(pageLanguage());
    nameControls();
    makeTabs();
    setupControls();
    setupMenu();
    setupKeys();
    setupPicture();
    setupSteps();
    showStatus(session.status());
    refresh();
    openLink();
    window.addEventListener("hashchange", openLink);
    // The first control in tab order starts with the focus, as the window's does.
    $("help-button").focus();
    document.documentElement.dataset.ready = "1";
  }

  // What the page's further views (costs.js) share with it.
  window.heapdemoPage = {
    get core() { return core; },
    get session() { return session; },
    word, replay, canvasTarget, svgDrawing, download, pageLanguage,
    // The main picture's options that the further views follow.
    get textbook() { return view.textbook; },
    get moreKinds() { return view.more; },
    // Opens the steps view on the standing change numbered change; false when it is a key
    // of a fill or a list, and the tab's latest operation is shown instead.
    stepThroughChange: (change) => openStepsOn(() => stepsState.view.showChange(change)),
    // Opens the help on a page of its own, e.g. "amortized.html".
    help(name) {
      $("help-frame").src = (pageLanguage() === "en" ? "help/en/" : "help/") + name;
      $("help-dialog").showModal();
    },
  };

  start();
})();
