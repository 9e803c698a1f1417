// The page's bridge under node: its controls against heapdemo-cli on the same scripts (the
// status texts and the text form after every line), scripts from outside, the recorded
// picture, and memory that runs out. Usage: node bridge_test.cjs WEB_DIR [HEAPDEMO_CLI]; without
// the CLI the differential cases are skipped (a WebAssembly-only build has none).
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const os = require("node:os");
const { test } = require("node:test");

const [webDir, given] = process.argv.slice(2);
const cli = given && fs.existsSync(given) ? given : undefined;
// The loader is a classic script that sets module.exports; the package.json above it says
// "type": "module", under which node's require would read it as an ES module without exports.
function loadScript(file) {
  const module = { exports: {} };
  new Function("module", "exports", "require", "__filename", "__dirname", fs.readFileSync(file, "utf8"))(
    module, module.exports, require, file, path.dirname(file));
  return module.exports;
}
const createHeapdemo = loadScript(path.resolve(webDir, "heapdemo_core.js"));
const loading = createHeapdemo({
  wasmBinary: fs.readFileSync(path.resolve(webDir, "heapdemo_core.wasm")),
  // A fixed pitch, as the core's tests measure.
  measureText: (text) => [7 * text.length, 14],
});

const OFFER = { add: 1, findMin: 2, deleteMin: 4, increase: 8, decrease: 16, decreaseSelected: 32, build: 128, sort: 256, meld: 512 };

// A small deterministic generator, so that a failing script can be run again by hand.
function generator(seed) {
  let state = seed >>> 0;
  return (n) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state % n;
  };
}

// A script of the operations the kind's tab offers, as the window's buttons do them.
function randomScript(core, kind, seed) {
  const next = generator(seed);
  const offers = core.PageSession.offers(kind);
  const lines = [`tab ${kind}`];
  for (let i = 0; i < 40; ++i) {
    const choice = next(10);
    if (choice < 4) lines.push(`add ${next(50)}`);
    else if (choice === 4) lines.push("deletemin");
    else if (choice === 5) lines.push("findmin");
    else if (choice === 6 && offers & OFFER.increase) lines.push(`increase ${next(8)} ${next(20)}`);
    else if (choice === 6 && offers & OFFER.decreaseSelected) lines.push(`decrease ${next(20)}`);
    else if (choice === 6 && offers & OFFER.decrease) lines.push(`decrease ${next(8)} ${next(20)}`);
    else if (choice === 7) lines.push(next(2) ? "undo" : "redo");
    else if (choice === 8) lines.push(`add ${next(3) ? next(9) : "x"}`);
    else if (choice === 9 && offers & (OFFER.build | OFFER.meld) && next(2)) lines.push(listLine(offers, next));
    else lines.push(next(4) ? `fill ${1 + next(6)} ${next(30)} ${next(1000)}` : "clear");
  }
  return lines;
}

// A build, sort or meld as the kind's menu offers them: lists of a few keys, now and then
// empty or with an item that is no number.
function listLine(offers, next) {
  if (offers & OFFER.sort && next(3) === 0) return "sort";
  const keys = Array.from({ length: next(7) }, () => String(next(40)));
  if (next(8) === 0) keys.splice(next(keys.length + 1), 0, "q7");
  return `${offers & OFFER.build ? "build" : "meld"} ${keys.join(" ")}`.trimEnd();
}

// What heapdemo-cli prints for the lines with "show" after each.
function cliAnswers(lines, language) {
  const script = lines.flatMap((line) => [line, "show"]).join("\n") + "\n";
  const out = execFileSync(cli, ["--lang", language], { input: script, encoding: "utf8" });
  return out.split("\n").slice(0, -1);
}

// The same lines pressed on the page's controls: the status, then the text form.
function pageGroups(session, lines) {
  const answers = [];
  for (const line of lines) {
    const [command, ...args] = line.split(" ");
    const status = {
      tab: () => session.selectKind(Number(args[0])),
      add: () => session.addKey(args[0]),
      deletemin: () => session.deleteMin(),
      findmin: () => session.findMin(),
      increase: () => session.increase(args[0], args[1]),
      decrease: () => (args.length === 1 ? session.decrease("", args[0]) : session.decrease(args[0], args[1])),
      undo: () => session.undo(),
      redo: () => session.redo(),
      fill: () => session.fill(args[0], args[1] ?? "", args[2] ?? ""),
      clear: () => session.clear(),
      build: () => session.buildList(args.join(" ")),
      sort: () => session.sortHeap(),
      meld: () => session.meldList(args.join(", ")),
    }[command]();
    answers.push([status, ...session.heapText().split("\n")]);
  }
  return answers;
}

// heapdemo-cli's answers with the line of sorted keys that its sort prints after a sorted
// heap's status taken out, once it is checked to be the heap's keys in ascending order.
// groups holds the page's answers per line: the status, then the text form's lines; sorts
// says the kind sorts (the others refuse, and print no keys).
function withoutSortedLines(lines, groups, answers, sorts) {
  const kept = [];
  let at = 0;
  lines.forEach((line, i) => {
    const [, ...heapLines] = groups[i];
    kept.push(answers[at++]);
    if (sorts && line === "sort" && heapLines.join("") !== "") {
      const sorted = answers[at++].trim().split(/\s+/).map(Number);
      const keys = heapLines.join(" ").match(/\d+/g).map(Number);
      assert.deepEqual(sorted, [...keys].sort((x, y) => x - y), `the sorted keys after ${lines.slice(0, i + 1).join("; ")}`);
    }
    kept.push(...answers.slice(at, at + heapLines.length));
    at += heapLines.length;
  });
  return kept.concat(answers.slice(at));
}

test("the page's controls answer as heapdemo-cli on random scripts of every kind", { skip: !cli }, async () => {
  const core = await loading;
  for (const language of ["en", "ru"]) {
    for (let kind = 0; kind < core.PageSession.kindCount(true); ++kind) {
      const lines = randomScript(core, kind, 17 * kind + (language === "ru" ? 1 : 0));
      const session = new core.PageSession(language);
      const groups = pageGroups(session, lines);
      assert.deepEqual(groups.flat(), withoutSortedLines(lines, groups, cliAnswers(lines, language), core.PageSession.offers(kind) & OFFER.sort),
                       `kind ${kind}, ${language}: ${lines.join("; ")}`);
      session.delete();
    }
  }
});

test("build, sort and meld answer as heapdemo-cli's lines, refused on the kinds that lack them", { skip: !cli }, async () => {
  const core = await loading;
  // A build replaces the heap and one undo gives it back; a meld with no keys or a bad item
  // changes nothing; the kinds without them refuse and keep the heap.
  const lines = ["add 5", "add 1", "build 9 4 7 1 3 8 2", "sort", "undo", "undo",
                 "meld 8 2 6", "meld", "meld 3 x", "build", "sort", "undo", "redo"];
  for (const language of ["en", "ru"]) {
    for (let kind = 0; kind < core.PageSession.kindCount(true); ++kind) {
      const script = [`tab ${kind}`, ...lines];
      const session = new core.PageSession(language);
      const groups = pageGroups(session, script);
      assert.deepEqual(groups.flat(), withoutSortedLines(script, groups, cliAnswers(script, language), core.PageSession.offers(kind) & OFFER.sort),
                       `kind ${kind}, ${language}`);
      session.delete();
    }
  }
});

// CostsPlot::kActualColour, the colour of the bars of actual cost; the recorded rectangle op.
const ACTUAL_BARS = 0xb48246;
const FILL_RECT = 7;

// The recorded filled rectangles in a colour: [left, top, right, bottom] each.
function rectangles(ops, colour) {
  const found = [];
  const sizes = { 1: 2, 2: 2, 3: 3, 4: 3, 5: 5, 6: 4, 7: 6 };
  for (let i = 0; i < ops.length; i += sizes[ops[i]]) {
    assert.ok(sizes[ops[i]], `op ${ops[i]} at ${i}`);
    if (ops[i] === FILL_RECT && ops[i + 5] === colour) found.push([...ops.slice(i + 1, i + 5)]);
  }
  return found;
}

test("the costs view's table is heapdemo-cli's costs CSV, its bars and hover are the core's rows", { skip: !cli }, async () => {
  const core = await loading;
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "page-costs-"));
  try {
    for (const [kind, extra] of [[0, ["build 9 4 7 1 3", "sort"]], [2, ["meld 4 8 1"]], [3, []], [4, ["meld 6 2"]],
                                 [5, []], [6, []], [7, ["meld 11 5"]]]) {
      const lines = [`tab ${kind}`, "fill 30 99 7", "deletemin", "deletemin", "add 5", ...extra, "deletemin", "undo", "redo"];
      const session = new core.PageSession("en");
      pageGroups(session, lines);
      const costs = new core.PageCosts(session);
      costs.refresh();
      const file = path.join(folder, `kind${kind}.csv`);
      execFileSync(cli, ["--lang", "en"], { input: [...lines, `costs ${file}`].join("\n") + "\n", encoding: "utf8" });
      assert.equal(costs.csv(), fs.readFileSync(file, "utf8"), `kind ${kind}`);
      // A bar per row where the plot has a column for each; the row under a bar is its own.
      costs.paint(0, costs.rowCount(), 900, 500);
      // The bars stand on the cost panel's base line; the legends' swatches elsewhere.
      const filled = rectangles(costs.ops(), ACTUAL_BARS);
      const bases = filled.map(([, , , bottom]) => bottom);
      const base = bases.sort((x, y) => bases.filter((b) => b === y).length - bases.filter((b) => b === x).length)[0];
      const bars = filled.filter(([, , , bottom]) => bottom === base);
      assert.ok(bars.length > 0 && bars.length <= costs.rowCount(), `kind ${kind}: ${bars.length} bars`);
      const [left, top, right, bottom] = bars[0];
      const row = costs.rowAt(Math.floor((left + right - 1) / 2), Math.floor((top + bottom - 1) / 2));
      assert.ok(row >= 0, `kind ${kind}: a row under the first bar`);
      assert.match(costs.rowText(row), new RegExp(`^Operation ${row + 1}: .*\nSize before: \\d+\nActual cost: \\d+ \\(comparisons`));
      assert.equal(costs.rowAt(1, 1), -1, "off the panels");
      assert.equal(costs.rowText(-1), "");
      assert.equal(costs.copiedText(), `The table of ${costs.rowCount()} operations copied as CSV`);
      costs.delete();
      session.delete();
    }
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test("the costs view follows the tab, shows no history on an empty one, and speaks the page's language", async () => {
  const core = await loading;
  const session = new core.PageSession("ru");
  const costs = new core.PageCosts(session);
  costs.refresh();
  assert.equal(costs.rowCount(), 0);
  costs.paint(0, 0, 400, 300);
  assert.match(costs.texts(), /Нет истории на этой вкладке|истори/i);
  session.addList("4 2 9");
  session.deleteMin();
  costs.refresh();
  assert.equal(costs.rowCount(), 4, "a list is a row per key, then the delete-min");
  assert.match(costs.rowText(3), /^Операция 4: /);
  assert.match(costs.title(), /Φ = 0/);
  session.selectKind(6);
  costs.refresh();
  assert.equal(costs.rowCount(), 0, "the skew tab has no history");
  costs.delete();
  session.delete();
});

test("a costs row names its standing change, and the steps view opens on it unless it is a key of a list", async () => {
  const core = await loading;
  const session = new core.PageSession("en");
  session.addKey("8");
  session.addList("4 2");
  session.deleteMin();
  const costs = new core.PageCosts(session);
  costs.refresh();
  // add 8, the list's two keys, the delete-min: the list is one change of two rows.
  assert.deepEqual(Array.from({ length: costs.rowCount() + 2 }, (_, i) => costs.rowChange(i - 1)), [-1, 0, 1, 1, 2, -1]);
  const steps = new core.StepsView(session, "en");
  for (const [change, found, title] of [
    [0, true, "Binary heap: Add 8"],
    [2, true, "Binary heap: Delete min key"],
    // The list: the latest operation, as the window shows it.
    [1, false, "Binary heap: Delete min key"],
    [3, false, "Binary heap: Delete min key"],
    [-1, false, "Binary heap: Delete min key"],
  ]) {
    assert.equal(steps.showChange(change), found, `change ${change}`);
    assert.equal(steps.title(), title, `change ${change}`);
    assert.equal(steps.frame(), steps.frameCount() - 1, `change ${change}: from its last frame`);
  }
  steps.delete();
  costs.delete();
  session.delete();
});

test("numbers are measured once per length where the digits are tabular, each one where they are not", async () => {
  // Two more modules, each with a measure of its own that counts its calls.
  const measured = async (width) => {
    const calls = { count: 0 };
    const module = await createHeapdemo({
      wasmBinary: fs.readFileSync(path.resolve(webDir, "heapdemo_core.wasm")),
      measureText: (text) => { ++calls.count; return [[...text].reduce((sum, c) => sum + width(c), 0), 14]; },
    });
    const session = new module.PageSession("en");
    session.addList("1111 9999 1 99999");
    calls.count = 0;
    session.fill("1000", "4294967295", "5");
    session.layout(false, false, false);
    session.paint(0, 0, session.extentX(), session.extentY(), 1);
    return { calls: calls.count, texts: session.texts().split("\n"), ops: [...session.ops()], session };
  };
  const textX = ({ ops, texts }, key) => {
    const sizes = { 1: 2, 2: 2, 3: 3, 4: 3, 5: 5, 6: 4, 7: 6 };
    for (let i = 0; i < ops.length; i += sizes[ops[i]]) if (ops[i] === 6 && texts[ops[i + 3]] === key) return ops[i + 1];
    return undefined;
  };
  const tabular = await measured(() => 7);
  assert.ok(tabular.calls < 40, `${tabular.calls} calls for a picture of 1004 keys`);
  // A font whose 1 is narrow: each number its own width, so a key's text stays centred.
  const narrow = await measured((c) => (c === "1" ? 3 : 7));
  assert.ok(narrow.calls >= 1004, `${narrow.calls} calls`);
  for (const [key, width] of [["1111", 12], ["9999", 28]]) {
    const shift = textX(tabular, key) - textX(narrow, key);
    assert.equal(shift, (width - 28) / 2, key);
  }
  tabular.session.delete();
  narrow.session.delete();
});

test("fields that hold no number are refused as in the window, and nothing is lost", { skip: !cli }, async () => {
  const core = await loading;
  const session = new core.PageSession("en");
  session.addList("7 3 9");
  const before = session.heapText();
  const cases = [
    [() => session.addKey("x5"), "add x5"],
    [() => session.addKey("+5"), "add +5"],
    [() => session.addKey("4294967296"), "add 4294967296"],
    [() => session.increase("1", "z"), "increase 1 z"],
    [() => session.addList("1 2 zz"), "add 1 2 zz"],
  ];
  for (const [press, line] of cases) {
    // The status printed for the line, before its show.
    const expected = cliAnswers([line], "en").at(-2);
    assert.equal(press(), expected, line);
    assert.equal(session.heapText(), before, line);
  }
  // A fill's bad field is named as the CLI names it (where it is a bad line).
  for (const fields of [["0", "", ""], ["5", "x", ""], ["5", "9", "4294967296"]]) {
    let message = "";
    try {
      execFileSync(cli, ["--lang", "en"], { input: `fill ${fields.join(" ").trim()}\n`, encoding: "utf8", stdio: "pipe" });
    } catch (error) {
      message = error.stderr.trim().replace(/^heapdemo-cli: line 1: /, "");
    }
    assert.notEqual(message, "", fields.join(" "));
    assert.equal(session.fill(...fields), message, fields.join(" "));
    assert.equal(session.heapText(), before);
  }
  session.delete();
});

test("a script from outside rebuilds the heaps, skips what writes files, and stops at a bad line", async () => {
  const core = await loading;
  const session = new core.PageSession("en");
  session.addKey("99");
  const status = session.openScript("add 5\nadd 2\nrender picture.png\ntab pairing\nadd 4\nbogus 1\nadd 8\n", "lesson.heap", false);
  assert.equal(status, "Script lesson.heap opened up to a bad line");
  assert.match(session.notes(), /^lesson\.heap stopped at a bad line: line 6: .*bogus.*\n\nLines that would write files were skipped: 3\.$/);
  // What the lines before the bad one did stands; the heap from before the script is gone.
  assert.equal(session.selectedKind(), 5);
  assert.equal(session.heapText(), "4");
  assert.equal(session.usesFurtherKinds(), true);
  session.selectKind(0);
  assert.equal(session.heapText(), "2 (5)");
  // The saved script rebuilds the same heaps in a fresh session, as a link does.
  const again = new core.PageSession("ru");
  assert.equal(again.openScript(session.script("2026-01-01 00:00"), "", true), "Сценарий из ссылки открыт");
  assert.equal(again.notes(), "");
  for (const kind of [0, 5]) {
    session.selectKind(kind);
    again.selectKind(kind);
    assert.equal(again.heapText(), session.heapText(), `kind ${kind}`);
  }
  session.delete();
  again.delete();
});

// The recorded calls in groups: [op, ...args].
function calls(session) {
  const ops = session.ops();
  const sizes = { 1: 2, 2: 2, 3: 3, 4: 3, 5: 5, 6: 4 };
  const out = [];
  for (let i = 0; i < ops.length; i += sizes[ops[i]]) {
    assert.ok(sizes[ops[i]], `op ${ops[i]} at ${i}`);
    out.push(Array.from(ops.subarray(i, i + sizes[ops[i]])));
  }
  return out;
}

test("the picture is recorded as the core paints it, only the part asked for", async () => {
  const core = await loading;
  const session = new core.PageSession("en");
  session.addList("5 3 8 1 9 7 2");
  session.layout(false, false, false);
  const [width, height] = [session.extentX(), session.extentY()];
  assert.ok(width > 0 && height > 0);
  session.paint(0, 0, width, height, 1);
  const whole = calls(session);
  const ellipses = whole.filter((call) => call[0] === 5);
  assert.equal(ellipses.length, 7);
  // Every key is written once, inside its ellipse; the highlighted last key (2) is white.
  const texts = session.texts().split("\n");
  assert.deepEqual([...texts].sort(), ["1", "2", "3", "5", "7", "8", "9"]);
  for (const call of whole.filter((c) => c[0] === 6)) {
    assert.ok(ellipses.some(([, l, t, r, b]) => call[1] >= l && call[1] < r && call[2] >= t && call[2] < b));
  }
  let brush = -1;
  let filled = -1;
  for (const call of whole) {
    if (call[0] === 2) brush = call[1];
    if (call[0] === 5) filled = brush;
    if (call[0] === 6) assert.equal(filled === 0xffffff, texts[call[3]] === "2", texts[call[3]]);
  }
  // A corner of the picture records fewer elements; a far-off view drops the keys.
  session.paint(0, 0, 40, 40, 1);
  assert.ok(calls(session).filter((call) => call[0] === 5).length < 7);
  session.paint(0, 0, width, height, 0.2);
  assert.equal(calls(session).filter((call) => call[0] === 6).length, 0);
  assert.equal(calls(session).filter((call) => call[0] === 5).length, 7);
  session.delete();
});

test("the picture's options and the further kinds' marks are painted as the window paints them", async () => {
  const core = await loading;
  const session = new core.PageSession("en");
  const MINIMUM_RING = 0x009000;
  const brushes = () => calls(session).filter((call) => call[0] === 2).map((call) => call[1]);
  // [tab, options (textbook, positions, ranks), texts written, whether the minimum is ringed]
  const cases = [
    [0, [false, false, false], ["4", "6", "9"], false],
    [0, [false, true, false], ["1", "2", "3", "4", "6", "9"], false],
    // Positions are an array's: a forest has none to show.
    [2, [false, true, false], ["4", "6", "9"], false],
    [3, [false, false, false], ["4", "6", "9"], false],
    [4, [false, false, false], ["4", "6", "9"], true],
  ];
  for (const [kind, options, texts, ringed] of cases) {
    session.selectKind(kind);
    session.clear();
    session.addList("6 4 9");
    session.layout(...options);
    session.paint(0, 0, session.extentX(), session.extentY(), 1);
    const label = `tab ${kind}, options ${options}`;
    assert.deepEqual(session.texts().split("\n").sort(), texts, label);
    assert.equal(brushes().includes(MINIMUM_RING), ringed, label);
  }
  session.delete();
});

test("a click on an element selects it on the kinds that change a selected element", { skip: !cli }, async () => {
  const core = await loading;
  const session = new core.PageSession("en");
  session.selectKind(5);
  session.addList("6 4 9");
  session.layout(false, false, false);
  session.paint(0, 0, session.extentX(), session.extentY(), 1);
  const texts = session.texts().split("\n");
  const nine = calls(session).find((call) => call[0] === 6 && texts[call[3]] === "9");
  assert.equal(session.pick(nine[1] + 2, nine[2] + 2), cliAnswers(["tab pairing", "add 6 4 9", "select 9"], "en")[6]);
  assert.equal(session.deleteSelected(), "Key deleted");
  assert.equal(session.heapText(), cliAnswers(["tab pairing", "add 6 4 9", "select 9", "delete"], "en").at(-1));
  // Nothing there: nothing changes.
  assert.equal(session.pick(-50, -50), "");
  // On an array kind the position goes to the key field.
  session.selectKind(0);
  session.addList("6 4 9");
  session.layout(false, false, false);
  session.paint(0, 0, session.extentX(), session.extentY(), 1);
  const root = calls(session).find((call) => call[0] === 5 && call[2] < 20);
  assert.equal(session.pick(root[1] + 24, root[2] + 16), "Position 1 selected");
  assert.equal(session.fieldText(), "1");
  session.delete();
});

test("the tooltip names what the window's tooltip names", async () => {
  const core = await loading;
  const session = new core.PageSession("en");
  // [tab, keys, key under the pointer, tooltip]
  const cases = [
    [0, "6 4 9", "9", "Key 9, position 3, depth 1"],
    [2, "6 4 9", "6", "Key 6, depth 1, degree 0"],
    [3, "6 4 9", "4", "Key 4, depth 0, degree 1"],
    // The further kinds name what the node keeps; the course's Fibonacci heap above does not.
    [4, "6 4 9", "4", "Key 4, depth 0, degree 0, the minimum"],
  ];
  for (const [kind, keys, key, tip] of cases) {
    session.selectKind(kind);
    session.addList(keys);
    session.layout(false, false, false);
    session.paint(0, 0, session.extentX(), session.extentY(), 1);
    const texts = session.texts().split("\n");
    const text = calls(session).find((call) => call[0] === 6 && texts[call[3]] === key);
    assert.equal(session.toolTip(text[1] + 1, text[2] + 1), tip, `tab ${kind}`);
  }
  assert.equal(session.toolTip(-10, -10), "");
  session.delete();
});

test("a script file larger than the window reads is refused before it is read", async () => {
  const core = await loading;
  const session = new core.PageSession("en");
  assert.equal(session.refuseFile("big.heap", 64 * 1024 * 1024), "");
  assert.equal(session.refuseFile("big.heap", 64 * 1024 * 1024 + 1),
               "big.heap is larger than 64 MB; a script is never that long.");
  session.delete();
});

test("memory that runs out is a message naming the limit, and the page goes on", async () => {
  const core = await loading;
  const session = new core.PageSession("en");
  session.addList("3 1 2");
  const kept = session.heapText();
  session.selectKind(3);
  let status = "";
  for (let i = 0; i < 40 && !status.startsWith("Not enough memory"); ++i)
    status = session.fill("10000000", "1000", String(i));
  assert.equal(status, `Not enough memory for this operation: the page may use at most ${core.PageSession.memoryLimitMiB()} MiB`);
  // The other tab is as it was, and the page still answers.
  session.clear();
  session.selectKind(0);
  assert.equal(session.heapText(), kept);
  assert.equal(session.addKey("0"), "Key added");
  session.delete();
});

// ---- the steps view ----

const PRESS = {
  tab: (session, args) => session.selectKind(Number(args[0])),
  add: (session, args) => (args.length > 1 ? session.addList(args.join(" ")) : session.addKey(args[0])),
  deletemin: (session) => session.deleteMin(),
  findmin: (session) => session.findMin(),
  increase: (session, args) => session.increase(args[0], args[1]),
  decrease: (session, args) => (args.length === 1 ? session.decrease("", args[0]) : session.decrease(args[0], args[1])),
  undo: (session) => session.undo(),
  redo: (session) => session.redo(),
  fill: (session, args) => session.fill(args[0], args[1] ?? "", args[2] ?? ""),
  clear: (session) => session.clear(),
};

// The frames of the operation the view shows, written as heapdemo-cli's steps writes them:
// "i/last", the frame's text form and its sentence, then its working structures.
function framesAsSteps(steps) {
  const lines = [];
  const last = steps.frameCount() - 1;
  for (let i = 0; i <= last; ++i) {
    steps.showFrame(i);
    lines.push(`${i}/${last}\t${steps.frameText()}\t${steps.sentence()}`);
    if (steps.workLines()) lines.push(...steps.workLines().split("\n"));
  }
  return lines;
}

test("the steps view's frames, sentences and working structures equal heapdemo-cli's steps", { skip: !cli }, async () => {
  const core = await loading;
  for (const language of ["en", "ru"]) {
    for (let kind = 0; kind < core.PageSession.kindCount(true); ++kind) {
      const lines = randomScript(core, kind, 31 * kind + (language === "ru" ? 7 : 3));
      const session = new core.PageSession(language);
      const steps = new core.StepsView(session, language);
      const page = [];
      for (const line of lines) {
        const [command, ...args] = line.split(" ");
        page.push(PRESS[command](session, args));
        steps.showTab();
        if (steps.hasOperation()) page.push(...framesAsSteps(steps));
      }
      const script = lines.flatMap((line) => [line, "steps"]).join("\n") + "\n";
      const out = execFileSync(cli, ["--lang", language], { input: script, encoding: "utf8" });
      assert.deepEqual(page, out.split("\n").slice(0, -1), `kind ${kind}, ${language}: ${lines.join("; ")}`);
      steps.delete();
      session.delete();
    }
  }
});

// The fills and centres of the ellipses (elements, rings and badges) in the order a picture
// paints them, as "#rrggbb x,y" words: from the view's recorded calls, and from an SVG file heapdemo-cli wrote.
function recordedFills(steps) {
  const hex = (value) => "#" + [value & 255, (value >> 8) & 255, (value >> 16) & 255].map((c) => c.toString(16).padStart(2, "0")).join("");
  const ops = steps.ops();
  const sizes = { 1: 2, 2: 2, 3: 3, 4: 3, 5: 5, 6: 4 };
  // The rings of the right paths go under the elements, unfilled.
  const figures = steps.figures();
  const figureSizes = { 1: 9, 2: 9, 3: 7, 4: 5 };
  const fills = [];
  for (let i = 0; i < figures.length; i += figureSizes[figures[i]]) {
    assert.ok(figureSizes[figures[i]], `figure ${figures[i]} at ${i}`);
    if (figures[i] === 2 && figures[i + 1] === 0) fills.push(`none ${figures[i + 2]},${figures[i + 3]}`);
  }
  let brush = -1;
  for (let i = 0; i < ops.length; i += sizes[ops[i]]) {
    if (ops[i] === 2) brush = ops[i + 1];
    // Where it stands too: the centre of its box, whose right and bottom are exclusive.
    if (ops[i] === 5) fills.push(`${brush < 0 ? "none" : hex(brush)} ${(ops[i + 1] + ops[i + 3] - 1) / 2},${(ops[i + 2] + ops[i + 4] - 1) / 2}`);
  }
  return fills;
}

function relative(fills) {
  if (fills.length === 0) return fills;
  const origin = fills[0].split(" ")[1].split(",").map(Number);
  return fills.map((fill) => {
    const [colour, at] = fill.split(" ");
    const [x, y] = at.split(",").map(Number);
    return `${colour} ${x - origin[0]},${y - origin[1]}`;
  });
}

function svgFills(file) {
  const svg = fs.readFileSync(file, "utf8");
  // The writer groups calls of one brush: each ellipse takes the fill of the group it is in.
  const fills = [];
  let fill = "none";
  for (const m of svg.matchAll(/<g fill="(#[0-9a-f]{6}|none)"|<(?:ellipse|circle) cx="([-0-9.]+)" cy="([-0-9.]+)"/g)) {
    if (m[1]) fill = m[1];
    else fills.push(`${fill} ${Number(m[2])},${Number(m[3])}`);
  }
  return fills;
}

test("each frame's picture places and fills its elements and paths as the handout heapdemo-cli writes", { skip: !cli }, async () => {
  const core = await loading;
  const folder = fs.mkdtempSync(path.join(require("node:os").tmpdir(), "heapdemo-steps-"));
  try {
    for (let kind = 0; kind < core.PageSession.kindCount(true); ++kind) {
      // An operation with comparisons, moves and links on a heap of a few keys.
      const lines = [`tab ${kind}`, "add 9 4 7 1 8 2 6 3 5", "deletemin", "add 0"];
      for (const last of [lines.length - 2, lines.length - 1]) {
        const script = lines.slice(0, last + 1);
        const session = new core.PageSession("en");
        for (const line of script) {
          const [command, ...args] = line.split(" ");
          PRESS[command](session, args);
        }
        const steps = new core.StepsView(session, "en");
        steps.showTab();
        const stem = path.join(folder, `k${kind}-${last}`);
        execFileSync(cli, ["--lang", "en"], { input: [...script, `steps ${stem}.svg`].join("\n") + "\n", encoding: "utf8" });
        assert.ok(steps.frameCount() > 2, `kind ${kind}`);
        for (let i = 0; i < steps.frameCount(); ++i) {
          steps.showFrame(i);
          steps.paint(1, 1);
          // The texts' widths differ between the two fonts, and with them where the row labels
          // push the picture: the places are compared from the first ellipse's.
          assert.deepEqual(relative(recordedFills(steps)), relative(svgFills(`${stem}-${i + 1}.svg`)),
                           `kind ${kind}: ${script.at(-1)}, frame ${i}`);
        }
        steps.delete();
        session.delete();
      }
    }
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test("the steps view runs the pseudocode's lines and counts as the window shows them", async () => {
  const core = await loading;
  const session = new core.PageSession("en");
  session.addList("5 3 8 1");
  session.deleteMin();
  const steps = new core.StepsView(session, "en");
  steps.showTab();
  // From the last frame, as the window opens an operation.
  assert.equal(steps.frame(), steps.frameCount() - 1);
  assert.equal(steps.title(), "Binary heap: Delete min key");
  const code = steps.pseudocode().split("\n");
  assert.equal(code[0], " 1  if count = 0: the heap is empty");
  assert.equal(code.length, 7);
  // [frame, line running, comparisons and moves so far, strip's cells (a[0] first), arrow]
  const cases = [
    [0, 0, [0, 0], "1 1 3 8 5", [-1, -1]],
    [1, 2, [0, 0], "1 5 3 8", [-1, -1]],
    [2, 4, [1, 0], "1 5 3 8", [-1, -1]],
    [4, 6, [2, 1], "1 3 5 8", [2, 1]],
    [6, 0, [2, 2], "1 3 5 8", [-1, -1]],
  ];
  for (const [frame, line, [comparisons, moves], cells, arrow] of cases) {
    steps.showFrame(frame);
    assert.equal(steps.line(), line, `frame ${frame}`);
    assert.equal(steps.counters(), `comparisons ${comparisons} · moves ${moves} · links 0 · table rebuilds 0`);
    assert.equal(steps.stepOf(), `step ${frame} of 6`);
    assert.equal(steps.stripName(), "Array");
    assert.equal(Array.from({ length: steps.stripCount() }, (_, i) => steps.stripValue(i)).join(" "), cells, `frame ${frame}`);
    assert.deepEqual([steps.stripArrowFrom(), steps.stripArrowTo()], arrow, `frame ${frame}`);
  }
  assert.equal(steps.stripApart(0), true);
  assert.equal(steps.stripNote(), "a[0] holds 1 from before this operation: only an insertion writes a[0], as its sentinel, and this operation neither reads nor writes it.");
  // Frames outside the operation stand at its ends.
  steps.showFrame(99);
  assert.equal(steps.frame(), 6);
  steps.showFrame(-3);
  assert.equal(steps.frame(), 0);
  // The legend lists the fills the frames use, and the hole's box the stage draws.
  const legend = Array.from({ length: steps.legendCount() }, (_, i) => steps.legendName(i));
  assert.deepEqual(legend.slice(0, 4), ["compared", "chosen: the least so far, or found", "moved, or put in place", "the hole, with the key held for it"]);
  assert.equal(legend.length, 5);
  // Far off, as the main picture: keys too small to read are left out, then the ellipses.
  const count = (op) => { const ops = steps.ops(); let n = 0; for (let i = 0; i < ops.length; i += { 1: 2, 2: 2, 3: 3, 4: 3, 5: 5, 6: 4 }[ops[i]]) if (ops[i] === op) ++n; return n; };
  // [zoom, keys written, ellipses drawn] on the first frame, which marks nothing
  for (const [zoom, texts, ellipses] of [[1, 4, 4], [0.2, 0, 4], [0.05, 0, 0]]) {
    steps.paint(1, zoom);
    assert.deepEqual([count(6), count(5)], [texts, ellipses], `zoom ${zoom}`);
  }
  steps.delete();
  session.delete();
});

test("the Operation list names the tab's standing operations, and an earlier one is made again", async () => {
  const core = await loading;
  const session = new core.PageSession("en");
  const steps = new core.StepsView(session, "en");
  steps.showTab();
  assert.equal(steps.hasOperation(), false);
  assert.equal(steps.operationCount(), 0);
  assert.equal(steps.title(), "No operation on this tab yet.");
  assert.equal(steps.sentence(), "");
  session.addKey("7");
  session.fill("3", "9", "1");
  session.addKey("2");
  session.deleteMin();
  session.findMin();
  steps.showTab();
  const names = Array.from({ length: steps.operationCount() }, (_, i) => steps.operationName(i));
  // Numbered among the standing changes, the fill included; the find-min last, unnumbered.
  assert.deepEqual(names, ["1. Add 7", "3. Add 2", "4. Delete min key", "Find min key"]);
  assert.equal(steps.chosenOperation(), 3);
  assert.equal(steps.chooseOperation(1), "");
  assert.equal(steps.title(), "Binary heap: Add 2");
  steps.showFrame(0);
  const before = steps.frameText();
  steps.showFrame(steps.frameCount() - 1);
  assert.equal(steps.frameText().split(/[ (),]+/).filter(Boolean).length, before.split(/[ (),]+/).filter(Boolean).length + 1);
  assert.match(steps.sentence(), /^Done: /);
  // Another tab has its own operations.
  session.selectKind(3);
  steps.showTab();
  assert.equal(steps.operationCount(), 0);
  steps.delete();
  session.delete();
});

test("a glide passes from one frame's picture to the next", async () => {
  const core = await loading;
  const session = new core.PageSession("en");
  session.addList("5 3 8 1");
  session.deleteMin();
  const steps = new core.StepsView(session, "en");
  steps.showTab();
  const centres = () => {
    const ops = steps.ops();
    const sizes = { 1: 2, 2: 2, 3: 3, 4: 3, 5: 5, 6: 4 };
    const out = [];
    for (let i = 0; i < ops.length; i += sizes[ops[i]])
      if (ops[i] === 5 && ops[i + 3] - ops[i + 1] > 30) out.push((ops[i + 1] + ops[i + 3]) / 2);
    return out.sort((a, b) => a - b);
  };
  assert.equal(steps.canGlide(), true);
  // Frame 4 moves 3 up into the hole: halfway, the moving key stands between its two places.
  steps.showFrame(3);
  steps.paint(1, 1);
  const from = centres();
  steps.holdForGlide();
  steps.showFrame(4);
  steps.paint(0, 1);
  assert.deepEqual(centres(), from);
  steps.paint(1, 1);
  const to = centres();
  steps.holdForGlide();
  steps.showFrame(4);
  steps.paint(1, 1);
  assert.deepEqual(centres(), to);
  steps.showFrame(3);
  steps.holdForGlide();
  steps.showFrame(4);
  steps.paint(0.5, 1);
  const halfway = centres();
  assert.equal(halfway.length, from.length);
  assert.ok(halfway.some((x, i) => x !== from[i] && x !== to[i]), `${from} / ${halfway} / ${to}`);
  steps.delete();
  session.delete();
});

// Steps forward as → does in predict mode: true when a question holds the step back.
function stepUntilAsked(steps) {
  while (steps.frame() + 1 < steps.frameCount()) {
    if (steps.holdForQuestion()) return true;
    steps.showFrame(steps.frame() + 1);
    steps.askIfDue();
    if (steps.questionOpen()) return true;
  }
  return false;
}

test("predict mode asks before each decision and grades the answers as the window does", async () => {
  const core = await loading;
  const session = new core.PageSession("en");
  session.addList("5 3 8 1");
  session.deleteMin();
  const steps = new core.StepsView(session, "en");
  steps.showTab();
  steps.setPredict(true);
  steps.showFrame(0);
  assert.equal(stepUntilAsked(steps), true);
  const asked = steps.frame();
  assert.match(steps.sentence(), /\n.*\?$/);
  assert.equal(steps.questionYesNo(), false);
  // → does not pass an open question; a word that names no element is named, nothing settled.
  assert.equal(steps.holdForQuestion(), true);
  assert.equal(steps.frame(), asked);
  assert.equal(steps.answerTyped("3#"), "3# names no element: type a key, or K#N for the N-th element with key K");
  assert.equal(steps.questionOpen(), true);
  assert.equal(steps.answerYes(true), false);
  // The wrong child typed: the verdict names the right one, on the frame that explains it.
  assert.equal(steps.answerTyped("8"), "");
  assert.equal(steps.questionOpen(), false);
  assert.ok(steps.sentence().startsWith("Wrong: the answer is 3.\n"), steps.sentence());
  assert.ok(steps.frame() > asked);
  assert.equal(steps.predictScore(), "0 of 1 right");
  // Any other move drops the verdict; ← closes a question, which is asked again.
  steps.showFrame(steps.frame());
  assert.doesNotMatch(steps.sentence(), /^Wrong/);
  steps.showFrame(0);
  assert.equal(stepUntilAsked(steps), false, "an answered question is not asked again");
  // An add asks yes or no; a click on the picture answers nothing there.
  session.addKey("0");
  steps.showTab();
  steps.showFrame(0);
  assert.equal(stepUntilAsked(steps), true);
  assert.equal(steps.questionYesNo(), true);
  assert.equal(steps.answerAt(1, 1), false);
  assert.equal(steps.answerYes(true), true);
  assert.ok(steps.sentence().startsWith("Right.\n"), steps.sentence());
  assert.equal(steps.predictScore(), "1 of 2 right");
  // Off, nothing is asked.
  steps.setPredict(false);
  steps.showFrame(0);
  assert.equal(stepUntilAsked(steps), false);
  steps.delete();
  session.delete();
});

test("an element clicked in the picture or its cell in the strip answers the question", async () => {
  const core = await loading;
  for (const by of ["picture", "cell"]) {
    const session = new core.PageSession("en");
    session.addList("5 3 8 1");
    session.deleteMin();
    const steps = new core.StepsView(session, "en");
    steps.showTab();
    steps.setPredict(true);
    steps.showFrame(0);
    assert.equal(stepUntilAsked(steps), true);
    // The least child is 3: its ellipse in the recorded picture, its cell in the strip.
    if (by === "picture") {
      steps.paint(1, 1);
      const texts = steps.texts().split("\n");
      const ops = steps.ops();
      const sizes = { 1: 2, 2: 2, 3: 3, 4: 3, 5: 5, 6: 4 };
      let at = null;
      for (let i = 0; i < ops.length; i += sizes[ops[i]]) if (ops[i] === 6 && texts[ops[i + 3]] === "3") at = [ops[i + 1], ops[i + 2]];
      assert.ok(at);
      assert.equal(steps.answerAt(at[0] + 1, at[1] + 1), true);
    } else {
      const cell = Array.from({ length: steps.stripCount() }, (_, i) => i).find((i) => steps.stripValue(i) === "3" && !steps.stripApart(i));
      assert.equal(steps.answerCell(0), false, "a[0] is no element");
      assert.equal(steps.answerCell(cell), true);
    }
    assert.ok(steps.sentence().startsWith("Right.\n"), `${by}: ${steps.sentence()}`);
    steps.delete();
    session.delete();
  }
});

// ---- the exercise view ----

const KIND_WORDS = ["binary", "dary", "binomial", "fibonacci", "lazy-fibonacci", "pairing", "skew", "leftist"];
const TASK_WORDS = ["add", "deletemin", "increase", "decrease", "delete", "build", "sort", "meld"];

// Answers typed one by one; the exercise's replies as bits (ExerciseView::ReplyBit).
const MOVED = 1;
const RINGED = 2;
const FINISHED = 4;

test("an exercise solved from the engine's own steps, by clicks and by keys, scores full marks", async () => {
  const core = await loading;
  for (let kind = 0; kind < core.ExerciseView.kindCount(true); ++kind) {
    for (let t = 0; t < core.ExerciseView.taskCount(kind); ++t) {
      const task = core.ExerciseView.task(kind, t);
      for (const [seed, by] of [[1, "keys"], [2, "clicks"]]) {
        const exercise = new core.ExerciseView("en");
        const name = `${KIND_WORDS[kind]} ${TASK_WORDS[task]} seed ${seed}`;
        assert.equal(exercise.start(kind, task, 9, seed), true, name);
        if (exercise.nothingToDo()) { exercise.delete(); continue; }
        const answers = exercise.solution().split(" ");
        assert.equal(answers.length, exercise.total(), name);
        answers.forEach((answer, i) => {
          let reply;
          if (by === "keys") {
            reply = exercise.answerTyped(answer);
          } else {
            const x = exercise.elementX(answer);
            const y = exercise.elementY(answer);
            assert.ok(x >= 0 && y >= 0, `${name}: ${answer} is in the picture`);
            reply = exercise.answerAt(x, y);
          }
          assert.ok(reply & MOVED, `${name}: ${answer}: ${exercise.message()}`);
          assert.equal(Boolean(reply & FINISHED), i === answers.length - 1, name);
        });
        assert.equal(exercise.score(), exercise.total(), name);
        assert.equal(exercise.progress(), "Done");
        assert.match(exercise.result(), new RegExp(`^Score ${exercise.total()} of ${exercise.total()}, time \\d+:\\d\\d$`));
        exercise.delete();
      }
    }
  }
});

test("a wrong answer is refused with the reason, a second one rings the answer, a slip costs nothing", async () => {
  const core = await loading;
  const exercise = new core.ExerciseView("en");
  assert.equal(exercise.start(0, 1, 10, 3), true);
  // The starting heap 5 (53 (79, 91), 14 (…)): the last element, 53#2, takes the root's place.
  assert.equal(exercise.solution(), "53#2 14 19");
  assert.equal(exercise.answerTyped("x7"), 0);
  assert.equal(exercise.message(), "“x7” is not an element: type its key, or K#N for the N-th element with key K.");
  assert.equal(exercise.answerTyped("77"), 0);
  assert.equal(exercise.message(), "There is no element 77 in the heap.");
  assert.equal(exercise.answerTyped("5"), 0);
  assert.equal(exercise.message(), "5 is not the one: the last element takes the root's place. Try again.");
  assert.equal(exercise.answerAt(exercise.elementX("14"), exercise.elementY("14")), RINGED);
  assert.equal(exercise.showingAnswer(), true);
  assert.equal(exercise.ringX(), exercise.elementX("53#2"));
  assert.equal(exercise.ringY(), exercise.elementY("53#2"));
  assert.equal(exercise.answerAt(-50, -50), 0, "a click beside every element is no answer");
  assert.equal(exercise.carryOutShown(), MOVED);
  assert.equal(exercise.ringX(), -1);
  assert.equal(exercise.progress(), "Action 2 of 3");
  exercise.answerTyped("14");
  exercise.answerTyped("19");
  assert.equal(exercise.finished(), true);
  assert.equal(exercise.score(), 2, "the action missed twice does not count");
  // A size out of range is said, and nothing can be answered.
  assert.equal(exercise.start(0, 1, 0, 1), false);
  assert.notEqual(exercise.message(), "");
  assert.equal(exercise.answerTyped("5"), 0);
  exercise.delete();
});

test("the exercise's task, solution and verdicts are heapdemo-cli exercise's for the same seed", { skip: !cli }, async () => {
  const core = await loading;
  let compared = 0;
  for (const language of ["en", "ru"]) {
    for (let kind = 0; kind < core.ExerciseView.kindCount(true); ++kind) {
      for (let t = 0; t < core.ExerciseView.taskCount(kind); ++t) {
        const task = core.ExerciseView.task(kind, t);
        const seed = 1 + ((kind * 8 + task) % 5);
        const args = ["--lang", language, "exercise", KIND_WORDS[kind], TASK_WORDS[task], "--keys", "8", "--seed", String(seed)];
        const shown = execFileSync(cli, args, { encoding: "utf8" }).split("\n");
        const solution = execFileSync(cli, [...args, "--solution"], { encoding: "utf8" }).trim();
        const exercise = new core.ExerciseView(language);
        const name = `${language} ${args.slice(3).join(" ")}`;
        assert.equal(exercise.start(kind, task, 8, seed), true, name);
        assert.equal(exercise.taskLine(), shown[2], name);
        assert.equal(exercise.solution(), solution, name);
        if (exercise.nothingToDo() || solution === "") { exercise.delete(); continue; }
        // A wrong first answer, a key of the heap shown: the reason the CLI's grading names
        // is the page's.
        const first = solution.split(" ")[0].split("#")[0];
        const candidates = [...new Set(exercise.frameText().match(/\d+/g))].filter((key) => key !== first);
        let graded;
        let wrong;
        for (const key of candidates.slice(0, 4)) {
          try {
            execFileSync(cli, [...args, "--answer", key], { encoding: "utf8" });
          } catch (failed) {
            const line = failed.stdout.split("\n")[0];
            if (/\((.*)\)$/.test(line)) { graded = line; wrong = key; break; }
          }
        }
        if (!graded) { exercise.delete(); continue; }
        const reason = /\((.*)\)$/.exec(graded);
        exercise.answerTyped(wrong);
        assert.ok(exercise.message().startsWith(`${wrong} `) && exercise.message().includes(reason[1]), `${name}: ${exercise.message()} / ${graded}`);
        compared += 1;
        exercise.delete();
      }
    }
  }
  assert.ok(compared > 20, `only ${compared} wrong answers compared`);
});

test("the exercise speaks the page's language and lists the window's tasks", async () => {
  const core = await loading;
  const ru = new core.ExerciseView("ru");
  const en = new core.ExerciseView("en");
  assert.equal(en.taskName(1), "Delete the minimum");
  assert.notEqual(ru.taskName(1), en.taskName(1));
  assert.equal(core.ExerciseView.taskCount(0), Array.from({ length: 8 }, (_, t) => t).filter((t) => core.ExerciseView.task(0, t) >= 0).length);
  assert.equal(en.tryLine(4, 2, 3, 61500, "today"), "seed 4: 2 of 3, 1:01, today");
  ru.start(0, 1, 10, 1);
  en.start(0, 1, 10, 1);
  assert.ok(en.message().startsWith("Click, in order"));
  assert.ok(!ru.message().startsWith("Click"));
  assert.equal(ru.frameText(), en.frameText());
  ru.paint();
  assert.ok(ru.ops().length > 0 && ru.texts().length > 0);
  ru.delete();
  en.delete();
});
