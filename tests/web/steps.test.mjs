// The page's steps view in the browser: its frames walked by keys against heapdemo-cli's
// steps, on the latest operation and on an earlier one chosen in the "Operation:" list; its
// controls driven by clicks and keys; the audit and the tab order with the view open; and
// the costs view's click that opens it on a row's operation.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { seriousFindings } from './support/audit.mjs';
import { launch } from './support/browser.mjs';
import { runCli, statusLines } from './support/cli.mjs';
import { openPage, openScript, showMoreKinds, skipUnbuilt, tab } from './support/page.mjs';
import { webRoot } from './support/paths.mjs';
import { serve } from './support/server.mjs';
import { generator, randomStep } from './support/steps.mjs';
import { kinds, text } from './support/texts.mjs';

let browser;
let server;

before(async () => {
  if (skipUnbuilt) return;
  server = await serve(webRoot);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// A fresh context for body (reduced motion unless told: the frames then change at once);
// a page error fails the test.
async function withPage(lang, body, { reducedMotion = 'reduce', init } = {}) {
  const context = await browser.newContext({ reducedMotion });
  if (init) await context.addInitScript(init);
  try {
    const page = await openPage(context, server.url, { lang });
    await body(page);
    assert.deepEqual(page.errors.map(String), [], 'the page threw');
  } finally {
    await context.close();
  }
}

const steps = (source, lang) => text('heapdemo::StepsWindow', source, lang);
const dialog = (page) => page.locator('#steps-dialog');
const isOpen = (page) => dialog(page).evaluate((element) => element.open);

// Opens the view by its key T, with nothing focused that takes typing.
async function openByKey(page) {
  await page.keyboard.press('t');
  await page.waitForFunction(() => document.getElementById('steps-dialog').open);
}

// What the view shows of its frame: the words, the running pseudocode line (1-based, 0 for
// none), and the frame's index from the scrubber.
function shownFrame(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const lines = [...$('steps-code').children];
    const running = lines.filter((line) => line.getAttribute('aria-current') === 'step');
    return {
      frame: Number($('steps-scrubber').value),
      last: Number($('steps-scrubber').max),
      heap: $('steps-frame-text').textContent,
      sentence: $('steps-sentence').textContent,
      work: $('steps-work').textContent,
      line: running.length === 1 ? lines.indexOf(running[0]) + 1 : running.length === 0 ? 0 : -running.length,
      counters: $('steps-counters').textContent,
      position: $('steps-position').textContent,
    };
  });
}

// The frames of the latest operation after script, as heapdemo-cli's steps prints them.
function cliFrames(script, lang) {
  const { status, out, err } = runCli(`${script}\nsteps\n`, lang);
  if (status !== 0) throw new Error(`heapdemo-cli failed: ${err}`);
  const frames = [];
  const lines = out.split('\n').slice(statusLines(`${script}\n`, lang).length, -1);
  for (const line of lines) {
    const frame = /^(\d+)\/(\d+)\t(.*?)\t(.*)$/.exec(line);
    if (frame) frames.push({ frame: Number(frame[1]), last: Number(frame[2]), heap: frame[3], sentence: frame[4], work: [] });
    else frames.at(-1).work.push(line);
  }
  return frames.map((frame) => ({ ...frame, work: frame.work.join('\n') }));
}

// The running line and counters of each frame as the core's own steps view in the page
// gives them, for the list's entry: the list and counters shown must be these.
function coreFrames(page, entry) {
  return page.evaluate((entry) => {
    const { core, session, pageLanguage } = window.heapdemoPage;
    const view = new core.StepsView(session, pageLanguage());
    try {
      view.showTab();
      view.chooseOperation(entry);
      const frames = [];
      for (let i = 0; i < view.frameCount(); ++i) {
        view.showFrame(i);
        frames.push({ line: view.line(), counters: view.counters() });
      }
      return frames;
    } finally {
      view.delete();
    }
  }, entry);
}

// Every frame of the operation shown, walked by keys: End, Home, then → to the last; each
// compared with the CLI's frame and the core's line and counters.
async function walkFrames(page, expected, core, where) {
  assert.ok(expected.length > 1, `${where}: the CLI printed no frames`);
  const same = async (i, how) => {
    const shown = await shownFrame(page);
    const label = `${where}, frame ${i} (${how})`;
    assert.deepEqual(
      { frame: shown.frame, last: shown.last, heap: shown.heap, sentence: shown.sentence, work: shown.work },
      { frame: i, last: expected.length - 1, heap: expected[i].heap, sentence: expected[i].sentence, work: expected[i].work },
      label);
    assert.equal(shown.line, core[i].line, `${label}: the running line`);
    assert.equal(shown.counters, core[i].counters, label);
    assert.equal(shown.position, text('Steps', 'step %1 of %2', page.lang).replace('%1', i).replace('%2', expected.length - 1), label);
  };
  // The view opens on the operation's last frame, as the window's.
  await same(expected.length - 1, 'opened');
  await page.keyboard.press('Home');
  await same(0, 'Home');
  for (let i = 1; i < expected.length; ++i) {
    await page.keyboard.press('ArrowRight');
    await same(i, '→');
  }
  // → past the end stays there.
  await page.keyboard.press('ArrowRight');
  await same(expected.length - 1, '→ at the end');
  await page.keyboard.press('Home');
  await page.keyboard.press('End');
  await same(expected.length - 1, 'End');
}

const changed = (lang) => new Set(['Key added', 'Key deleted', 'Key changed'].map((source) => text('Outcome', source, lang)));

// A random script for a kind: the harness's operations without undo and redo, so that the
// standing changes are the lines that changed the heap, in order.
function randomScript(kindIndex, seed) {
  const random = generator(seed);
  const lines = [`tab ${kinds[kindIndex].word}`];
  while (lines.length < 16) {
    const step = randomStep(random, { positions: kindIndex < 2, size: 8 });
    if (step.op !== 'undo' && step.op !== 'redo') lines.push(step.line);
  }
  // A delete-min last, with something to delete: the longest walk of a kind.
  lines.push('add 7', 'add 2', 'deletemin');
  return lines;
}

// A few pages at a time: the test files run side by side on CI's two cores, where more pages
// at once only wait for the processor and slow the file beside this one.
const pagesAtOnce = 4;

describe('the steps view', { skip: skipUnbuilt, concurrency: pagesAtOnce }, () => {
  // Binary, d-ary, binomial, Fibonacci, pairing and leftist: the array, the degree table, the
  // passes and the merge path each have working structures of their own.
  for (const lang of ['en', 'ru']) {
    for (const kindIndex of [0, 1, 2, 3, 5, 7]) {
      const kind = kinds[kindIndex];
      test(`random operations on ${kind.word}: every frame equals heapdemo-cli's steps, ${lang}`, async () => {
        const lines = randomScript(kindIndex, 7000 + kindIndex * 31 + lang.length);
        const script = lines.join('\n');
        const statuses = statusLines(`${script}\n`, lang);
        // An earlier change: about a third of the way in, among the lines that changed the heap.
        const changes = lines.map((_, i) => i).filter((i) => changed(lang).has(statuses[i]));
        const earlier = changes[Math.floor(changes.length / 3)];
        await withPage(lang, async (page) => {
          if (kindIndex >= 4) await showMoreKinds(page, kinds);
          await openScript(page, `${script}\n`);
          await tab(page, kind).click();
          await page.locator('#help-button').focus();
          await openByKey(page);
          const latest = await page.locator('#steps-operations').evaluate((list) => Number(list.value));
          await walkFrames(page, cliFrames(script, lang), await coreFrames(page, latest), `${kind.word}, latest`);

          // The earlier change through the list, numbered by its place among the changes.
          const number = changes.indexOf(earlier) + 1;
          const list = page.getByRole('combobox', { name: steps('Operation', lang), exact: true });
          const entry = await list.evaluate((element, prefix) =>
            [...element.options].findIndex((option) => option.text.startsWith(prefix)), `${number}. `);
          assert.ok(entry >= 0, `no entry ${number} in the list`);
          await list.selectOption({ index: entry });
          // The keys go to the view, not to the list, once the focus left it.
          await page.locator('#steps-forward').focus();
          await walkFrames(page, cliFrames(lines.slice(0, earlier + 1).join('\n'), lang),
            await coreFrames(page, entry), `${kind.word}, change ${number} (line ${earlier + 1})`);
        });
      });
    }
  }

  test('an operation that changed nothing is shown, and a fresh tab shows none', async () => {
    await withPage('en', async (page) => {
      await openByKey(page);
      assert.equal(await page.locator('#steps-title').textContent(), steps('No operation on this tab yet.', 'en'));
      for (const id of ['steps-first', 'steps-back', 'steps-play', 'steps-forward', 'steps-last', 'steps-scrubber'])
        assert.equal(await page.locator(`#${id}`).isDisabled(), true, id);
      await page.keyboard.press('Escape');
      await openScript(page, 'add 4\nadd 9\nfindmin\n');
      await openByKey(page);
      const expected = cliFrames('add 4\nadd 9\nfindmin', 'en');
      const shown = await shownFrame(page);
      assert.equal(shown.sentence, expected.at(-1).sentence);
      assert.equal(shown.last, expected.length - 1);
      assert.match(await page.locator('#steps-operations option:checked').textContent(), /Find min key/);
    });
  });

  test('Play runs the frames to the end and pauses; Space does the same', async () => {
    await withPage('en', async (page) => {
      await openScript(page, 'add 9\nadd 4\nadd 7\nadd 1\nadd 8\ndeletemin\n');
      await openByKey(page);
      const play = page.getByRole('button', { name: steps('Play or pause (Space)', 'en'), exact: true });
      await page.locator('#steps-speed').fill('10');
      await page.locator('#steps-forward').focus();
      await page.keyboard.press('Home');
      // Played from the start, it stops by itself on the last frame.
      await play.click();
      assert.equal(await play.getAttribute('aria-pressed'), 'true');
      await page.waitForFunction(() => document.getElementById('steps-play').getAttribute('aria-pressed') === 'false');
      const { frame, last } = await shownFrame(page);
      assert.equal(frame, last);
      // Played from the last frame, it starts again from the first; paused, the frame stays.
      // Two steps a second leave time to pause before the end.
      await page.locator('#steps-speed').fill('2');
      await play.click();
      await page.waitForFunction(() => Number(document.getElementById('steps-scrubber').value) >= 1);
      await play.click();
      assert.equal(await play.getAttribute('aria-pressed'), 'false');
      const paused = (await shownFrame(page)).frame;
      assert.ok(paused < last, 'paused before the end');
      await page.waitForTimeout(400);
      assert.equal((await shownFrame(page)).frame, paused, 'a paused view stays on its frame');
      // Space, with the focus on a step button, plays and pauses too.
      await page.locator('#steps-forward').focus();
      await page.keyboard.press(' ');
      assert.equal(await play.getAttribute('aria-pressed'), 'true');
      await page.keyboard.press(' ');
      assert.equal(await play.getAttribute('aria-pressed'), 'false');
      // Closing the view stops the playing.
      await play.click();
      await page.keyboard.press('Escape');
      assert.equal(await isOpen(page), false);
      const closedOn = (await shownFrame(page)).frame;
      await page.waitForTimeout(1200);
      assert.deepEqual([await page.locator('#steps-play').getAttribute('aria-pressed'), (await shownFrame(page)).frame],
        ['false', closedOn], 'a closed view plays no more');
    });
  });

  test('the scrubber moves to a frame by drag value and by its own keys', async () => {
    await withPage('ru', async (page) => {
      const script = 'add 9\nadd 4\nadd 7\nadd 1\nadd 8\ndeletemin';
      const expected = cliFrames(script, 'ru');
      await openScript(page, `${script}\n`);
      await openByKey(page);
      const scrubber = page.getByRole('slider', { name: steps('Step', 'ru'), exact: true });
      await scrubber.fill('2');
      let shown = await shownFrame(page);
      assert.equal(shown.frame, 2);
      assert.equal(shown.sentence, expected[2].sentence);
      assert.equal(await scrubber.getAttribute('aria-valuetext'), shown.position);
      // The slider takes the arrow keys and Home itself: the frame follows its value.
      await scrubber.press('ArrowRight');
      shown = await shownFrame(page);
      assert.equal(shown.frame, 3);
      assert.equal(shown.sentence, expected[3].sentence);
      await scrubber.press('Home');
      assert.equal((await shownFrame(page)).sentence, expected[0].sentence);
    });
  });

  // The picture a frame leaves on the canvas, as a data URL.
  const picture = (page) => page.locator('#steps-view').evaluate((canvas) => canvas.toDataURL());

  for (const reducedMotion of ['reduce', 'no-preference']) {
    test(`Reduce motion starts as the browser asks (${reducedMotion}) and decides whether a step glides`, async () => {
      await withPage('en', async (page) => {
        await openScript(page, 'add 9\nadd 4\nadd 7\nadd 1\nadd 8\ndeletemin\n');
        await openByKey(page);
        const box = page.getByRole('checkbox', { name: steps('Reduce &motion', 'en'), exact: true });
        assert.equal(await box.isChecked(), reducedMotion === 'reduce');
        // The slowest glide, so that its middle is seen.
        await page.locator('#steps-speed').fill('1');
        for (const reduce of [true, false]) {
          await box.setChecked(reduce);
          await page.locator('#steps-forward').focus();
          await page.keyboard.press('Home');
          await page.keyboard.press('ArrowRight');
          const first = await picture(page);
          // The glide, if any, ends: two pictures alike a while apart.
          let settled = first;
          for (let previous = ''; settled !== previous;) {
            previous = settled;
            await page.waitForTimeout(300);
            settled = await picture(page);
          }
          if (reduce) assert.equal(first, settled, 'without motion the step is drawn at once');
          else assert.notEqual(first, settled, 'with motion the step glides');
        }
      }, { reducedMotion });
    });
  }

  test('Large text enlarges the words, as the menu option does, and back', async () => {
    await withPage('en', async (page) => {
      await openScript(page, 'add 3\nadd 1\n');
      await openByKey(page);
      const size = () => page.locator('#steps-sentence').evaluate((element) => parseFloat(getComputedStyle(element).fontSize));
      const normal = await size();
      const box = page.getByRole('checkbox', { name: steps('&Large text', 'en'), exact: true });
      await box.check();
      assert.ok(await size() > normal * 1.3, 'larger words');
      assert.equal(await page.locator('#status-bar').evaluate((bar) => bar.classList.contains('large')), true,
        'one option with the status line');
      await box.uncheck();
      assert.equal(await size(), normal);
    });
  });

  test('Escape closes the view and gives the focus back to where it was', async () => {
    await withPage('en', async (page) => {
      await openScript(page, 'add 3\nadd 1\n');
      const add = page.getByRole('button', { name: text('heapdemo::MainDialog', 'Add key', 'en'), exact: true });
      await add.focus();
      await openByKey(page);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'steps-forward');
      await page.keyboard.press('Escape');
      assert.equal(await isOpen(page), false);
      assert.equal(await add.evaluate((element) => element === document.activeElement), true);
      // Opened from the menu, the focus goes back to the menu's button.
      await page.getByRole('button', { name: text('heapdemo::MainDialog', 'Menu', 'en'), exact: true }).click();
      await page.getByRole('menuitem', { name: /^Step through the last operation…/ }).click();
      assert.equal(await isOpen(page), true);
      await page.keyboard.press('Escape');
      assert.equal(await isOpen(page), false);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'menu-button');
    });
  });

  // Where the steps view's last picture wrote each text, in the canvas's CSS pixels: the keys
  // of the elements, for a click on one as a user aims at it.
  const recordTexts = () => {
    const fillText = CanvasRenderingContext2D.prototype.fillText;
    const fillRect = CanvasRenderingContext2D.prototype.fillRect;
    CanvasRenderingContext2D.prototype.fillRect = function (x, y, w, h) {
      // A new picture begins with its background over the whole canvas.
      if (this.canvas.id === 'steps-view' && x === 0 && y === 0 && w === this.canvas.width) window.stepsTexts = [];
      return fillRect.call(this, x, y, w, h);
    };
    CanvasRenderingContext2D.prototype.fillText = function (text, x, y, ...rest) {
      if (this.canvas.id === 'steps-view') {
        const metrics = this.measureText(text);
        const centreX = x + (metrics.actualBoundingBoxRight - metrics.actualBoundingBoxLeft) / 2;
        const centreY = y + (metrics.actualBoundingBoxDescent - metrics.actualBoundingBoxAscent) / 2;
        const at = this.getTransform().transformPoint(new DOMPoint(centreX, centreY));
        const ratio = window.devicePixelRatio || 1;
        window.stepsTexts.push({ text: String(text), x: at.x / ratio, y: at.y / ratio });
      }
      return fillText.call(this, text, x, y, ...rest);
    };
  };

  test('predict mode: a question holds the step; answered by keys, by a click on the picture, by Yes/No', async () => {
    await withPage('en', async (page) => {
      // Four levels: a question at each of them.
      await openScript(page, 'add 1 4 7 9 8 12 10 15 16 13 11 14\ndeletemin\n');
      await openByKey(page);
      const score = async () => (await page.locator('#steps-predict-score').textContent()).match(/\d+/g).map(Number);
      await page.getByRole('checkbox', { name: steps('&Predict', 'en'), exact: true }).check();
      await page.locator('#steps-forward').focus();
      await page.keyboard.press('Home');
      const advance = async () => {
        for (let i = 0; i < 20 && !(await page.locator('#steps-predict-typed').textContent()).startsWith('Answer:') &&
          !(await page.locator('#steps-yes').isVisible()); ++i) {
          await page.keyboard.press('ArrowRight');
        }
      };
      await advance();
      // "Which child of the hole is the least?" of 4 and 7: → does not pass it.
      const asked = await shownFrame(page);
      assert.match(asked.sentence, /Which child of the hole is the least\?/);
      await page.keyboard.press('ArrowRight');
      assert.equal((await shownFrame(page)).frame, asked.frame, 'a question holds the step');
      assert.deepEqual(await score(), [0, 0]);
      // A text that names no element: told so, the question still open and nothing counted.
      await page.keyboard.type('#');
      await page.keyboard.press('Enter');
      assert.equal(await page.locator('#steps-predict-typed').textContent(),
        steps('%1 names no element: type a key, or K#N for the N-th element with key K', 'en').replace('%1', '#'));
      assert.deepEqual(await score(), [0, 0]);
      // The right key, typed: counted right, and the frame that explains it is shown.
      await page.keyboard.press('Backspace');
      await page.keyboard.type('4');
      assert.equal(await page.locator('#steps-predict-typed').textContent(), 'Answer: 4');
      await page.keyboard.press('Enter');
      assert.deepEqual(await score(), [1, 1]);
      assert.ok((await shownFrame(page)).frame > asked.frame);
      // The next question, answered by a click on an element's key in the picture.
      await advance();
      const next = await shownFrame(page);
      if (await page.locator('#steps-yes').isVisible()) {
        await page.locator('#steps-yes').click();
      } else {
        const key = await page.evaluate(() => window.stepsTexts.find((written) => /^\d+$/.test(written.text)));
        assert.ok(key, 'a key written in the picture');
        await page.locator('#steps-view').click({ position: { x: key.x, y: key.y } });
      }
      assert.equal((await score())[1], 2, `the click answered: ${next.sentence}`);
      // Yes or No by their keys on the yes/no questions that follow, until the end.
      for (let i = 0; i < 20 && (await shownFrame(page)).frame < asked.last; ++i) {
        await advance();
        if (await page.locator('#steps-yes').isVisible()) await page.keyboard.press('n');
        else if ((await shownFrame(page)).frame < asked.last && (await page.locator('#steps-predict-typed').textContent()).startsWith('Answer:')) {
          const key = await page.evaluate(() => window.stepsTexts.find((written) => /^\d+$/.test(written.text)));
          await page.locator('#steps-view').click({ position: { x: key.x, y: key.y } });
        }
      }
      const [, total] = await score();
      assert.ok(total >= 2);
      assert.equal((await shownFrame(page)).frame, asked.last);
    }, { init: recordTexts });
  });

  test('axe-core finds nothing serious with the view open, predict mode on', async () => {
    await withPage('ru', async (page) => {
      await openScript(page, 'tab binomial\nadd 5\nadd 3\nadd 8\nadd 1\nadd 6\ndeletemin\n');
      await tab(page, kinds[2]).click();
      await openByKey(page);
      assert.deepEqual(await seriousFindings(page), []);
      await page.locator('#steps-predict').check();
      await page.keyboard.press('Home');
      assert.deepEqual(await seriousFindings(page), []);
    });
  });

  // The controls in tab order, each with the window's name: [id, role, context, source].
  const controls = [
    ['steps-close', 'button', 'heapdemo::AboutDialog', '&Close'],
    ['steps-operations', 'combobox', 'heapdemo::StepsWindow', 'Operation'],
    ['steps-code', 'list', 'heapdemo::StepsWindow', 'Pseudocode'],
    ['steps-first', 'button', 'heapdemo::StepsWindow', 'First step (Home)'],
    ['steps-back', 'button', 'heapdemo::StepsWindow', 'Step back (←)'],
    ['steps-play', 'button', 'heapdemo::StepsWindow', 'Play or pause (Space)'],
    ['steps-forward', 'button', 'heapdemo::StepsWindow', 'Step forward (→)'],
    ['steps-last', 'button', 'heapdemo::StepsWindow', 'Last step (End)'],
    ['steps-scrubber', 'slider', 'heapdemo::StepsWindow', 'Step'],
    ['steps-speed', 'slider', 'heapdemo::StepsWindow', 'Steps a second while playing'],
    ['steps-predict', 'checkbox', 'heapdemo::StepsWindow', '&Predict'],
    ['steps-large', 'checkbox', 'heapdemo::StepsWindow', '&Large text'],
    ['steps-reduce-motion', 'checkbox', 'heapdemo::StepsWindow', 'Reduce &motion'],
  ];

  for (const lang of ['en', 'ru']) {
    test(`keyboard only: Tab reaches every control of the view, each by its name, ${lang}`, async () => {
      await withPage(lang, async (page) => {
        await openScript(page, 'add 3\nadd 1\ndeletemin\n');
        await page.locator('#help-button').focus();
        await openByKey(page);
        // Tab goes round the open dialog; twice round sees every stop in order.
        const stops = [];
        for (let i = 0; i < 2 * (controls.length + 4); ++i) {
          await page.keyboard.press('Tab');
          // The body: the browser's own controls, which Tab passes through out of a page.
          stops.push(await page.evaluate(() => document.activeElement === document.body ? 'BODY' : document.activeElement.id));
        }
        const inDialog = await page.evaluate((ids) =>
          ids.map((id) => id === 'BODY' || !!document.getElementById(id)?.closest('#steps-dialog')), stops);
        assert.deepEqual(inDialog.filter((inside) => !inside), [], `the focus left the view: ${stops}`);
        const reached = controls.map(([id]) => id).filter((id) => stops.includes(id));
        assert.deepEqual(reached, controls.map(([id]) => id), `reached in order, of ${stops}`);
        for (const [id, role, context, source] of controls) {
          const named = page.getByRole(role, { name: text(context, source, lang), exact: true });
          assert.equal(await named.getAttribute('id'), id, `${role} "${text(context, source, lang)}"`);
        }
        // By keys alone: Home on a button goes to the first frame, Enter on Last to the last.
        await page.locator('#steps-first').focus();
        await page.keyboard.press('Enter');
        assert.equal((await shownFrame(page)).frame, 0);
        await page.locator('#steps-last').focus();
        await page.keyboard.press('Enter');
        const shown = await shownFrame(page);
        assert.equal(shown.frame, shown.last);
      });
    });
  }
});

describe('the costs view opens the steps view', { skip: skipUnbuilt, concurrency: pagesAtOnce }, () => {
  // Clicks the middle of the costs plot's column for row (of rows), its upper panel.
  async function clickRow(page, row, rows) {
    await page.locator('#costs-view').waitFor();
    const canvas = page.locator('#costs-view');
    const box = await canvas.boundingBox();
    // CostsView's margins left and right of the panels.
    const left = 64;
    const right = box.width - 16;
    const x = left + (row + 0.5) * (right - left) / rows;
    // A third of the way down lies on the upper panel; the tooltip names the row pointed at.
    const y = box.height / 3;
    await canvas.hover({ position: { x, y } });
    const tip = await canvas.getAttribute('title');
    assert.ok(tip, `no row under (${x}, ${y})`);
    await canvas.click({ position: { x, y } });
  }

  for (const lang of ['en', 'ru']) {
    test(`a click on an operation's row steps through it; a fill's key shows the latest and says why, ${lang}`, async () => {
      await withPage(lang, async (page) => {
        const script = 'add 8\nadd 3\nfill 3 50 1\nadd 5\ndeletemin\nadd 6';
        await openScript(page, `${script}\n`);
        await page.keyboard.press('g');
        await page.locator('#costs-dialog[open]').waitFor();
        const rows = runCli(`${script}\ncosts\n`, lang).out.split('\n').filter((line) => /^\d+\t/.test(line)).length;
        assert.equal(rows, 8);
        // Row 1, the add of 3: the view on that change, its frames as the CLI's after it.
        await clickRow(page, 1, rows);
        await page.waitForFunction(() => document.getElementById('steps-dialog').open);
        let expected = cliFrames('add 8\nadd 3', lang);
        let shown = await shownFrame(page);
        assert.equal(shown.sentence, expected.at(-1).sentence);
        assert.equal(shown.heap, expected.at(-1).heap);
        assert.match(await page.locator('#steps-operations option:checked').textContent(), /^2\. /);
        await page.keyboard.press('Escape');
        assert.equal(await page.locator('#costs-dialog').evaluate((element) => element.open), true,
          'the costs view stays open under it');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'costs-view', 'and has the focus back');
        // Row 6, the delete-min.
        await clickRow(page, 6, rows);
        expected = cliFrames('add 8\nadd 3\nfill 3 50 1\nadd 5\ndeletemin', lang);
        shown = await shownFrame(page);
        assert.equal(shown.sentence, expected.at(-1).sentence);
        assert.equal(shown.last, expected.length - 1);
        await page.keyboard.press('Escape');
        // Row 3, a key of the fill: the latest operation, and the costs view says why.
        await clickRow(page, 3, rows);
        await page.waitForFunction(() => document.getElementById('steps-dialog').open);
        expected = cliFrames(script, lang);
        shown = await shownFrame(page);
        assert.equal(shown.sentence, expected.at(-1).sentence);
        assert.equal(shown.heap, expected.at(-1).heap);
        await page.keyboard.press('Escape');
        assert.equal(await page.locator('#costs-status').textContent(), text('heapdemo::CostsWindow',
          "That operation is one key of a fill or a list, which the steps window shows only as a whole change: it shows the tab's latest operation", lang));
      });
    });
  }
});
