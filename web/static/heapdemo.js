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
    for (const element of document.querySelectorAll("[data-word]"))
      element.textContent = word(element.dataset.word);
    for (const element of document.querySelectorAll("[data-tip]"))
      element.title = word(element.dataset.tip);
    for (const element of document.querySelectorAll("[data-label]"))
      element.setAttribute("aria-label", word(element.dataset.label));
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

  function helpPage() {
    return (pageLanguage() === "en" ? "help/en/" : "help/") + "index.html";
  }

  function openHelp() {
    const frame = $("help-frame");
    if (!frame.src) frame.src = helpPage();
    $("help-dialog").showModal();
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
    { text: "Large text", check: () => view.large, run: () => { view.large = !view.large; $("status-bar").classList.toggle("large", view.large); } },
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
  ];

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
          g: () => window.heapdemoCosts.open(), G: () => window.heapdemoCosts.open(),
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
    // Opens the help on a page of its own, e.g. "amortized.html".
    help(name) {
      $("help-frame").src = (pageLanguage() === "en" ? "help/en/" : "help/") + name;
      $("help-dialog").showModal();
    },
  };

  start();
})();
