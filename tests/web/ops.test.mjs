// Build, sort and meld in the page by clicks, as in the window's menu: the list dialog's two
// ways, the sorted keys, a meld on a mergeable kind, the entries only where the kind offers
// them; each answered with heapdemo-cli's status and text form for the same lines. Then the
// costs view: opened by G, its bars by pixels, the row under the pointer, zoom, the CSV.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { seriousFindings } from './support/audit.mjs';
import { launch } from './support/browser.mjs';
import { runCli, showAfter, statusLines } from './support/cli.mjs';
import { button, heapText, openPage, showMoreKinds, skipUnbuilt, status, tab } from './support/page.mjs';
import { webRoot } from './support/paths.mjs';
import { serve } from './support/server.mjs';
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

async function withPage(lang, body) {
  const context = await browser.newContext();
  try {
    const page = await openPage(context, server.url, { lang });
    await body(page);
    assert.deepEqual(page.errors.map(String), [], 'the page threw');
  } finally {
    await context.close();
  }
}

const tools = (source, lang) => text('heapdemo::LectureTools', source, lang);
const exact = (value) => ({ name: value, exact: true });
const entry = (page, source) =>
  page.getByRole('menuitem', { name: new RegExp(`^${tools(source, page.lang).replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}`) });

async function openMenu(page) {
  await button(page, 'menu').click();
}

// Fills a list dialog's field and presses OK.
async function answerList(page, title, keys, choice) {
  const dialog = page.getByRole('dialog', exact(title));
  await dialog.waitFor();
  await dialog.getByRole('textbox').fill(keys);
  if (choice) await dialog.getByRole('radio', exact(text('heapdemo::ListDialog', choice, page.lang))).check();
  // OK, the dialog's first button.
  await dialog.getByRole('button').first().click();
  await dialog.waitFor({ state: 'hidden' });
}

// The status of a script's last line and the text form after it, as heapdemo-cli prints them.
function cliAfter(script, word, lang) {
  const lines = statusLines(`tab ${word}\n${script}\n`, lang);
  return { status: lines.at(-1), show: showAfter(`tab ${word}\n${script}`, word, lang) };
}

describe('build, sort and meld from the menu', { skip: skipUnbuilt, concurrency: 4 }, () => {
  for (const lang of ['en', 'ru']) {
    test(`a list built bottom-up, then one inserted one by one, then sorted, ${lang}`, async () => {
      await withPage(lang, async (page) => {
        const title = text('heapdemo::ListDialog', 'Build from a list', lang);
        await page.getByLabel(text('heapdemo::MainDialog', 'Key value', lang), { exact: true }).fill('50');
        await button(page, 'add').click();
        // Bottom-up replaces the heap with the keys.
        await openMenu(page);
        await entry(page, 'Build from a list…').click();
        await answerList(page, title, '9 4 7 1 3 8 2', '&Build bottom-up');
        let expected = cliAfter('add 50\nbuild 9 4 7 1 3 8 2', 'binary', lang);
        assert.equal(await status(page), expected.status);
        assert.equal(await heapText(page), expected.show);
        // The dialog's first choice inserts the keys into the heap, as "add a list".
        await openMenu(page);
        await entry(page, 'Build from a list…').click();
        await answerList(page, title, '6, 0', '&Insert one by one');
        // heapdemo-cli prints a line per key of a list; the window's status counts them.
        expected = cliAfter('add 50\nbuild 9 4 7 1 3 8 2\nadd 6 0', 'binary', lang);
        assert.equal(await status(page), text('Outcome', 'Keys added: %1', lang).replace('%1', '2'));
        assert.equal(await heapText(page), expected.show);
        await openMenu(page);
        await entry(page, 'Sort the heap').click();
        const script = 'add 50\nbuild 9 4 7 1 3 8 2\nadd 6 0\nsort';
        // heapdemo-cli prints the sorted keys after sort's status.
        const lines = statusLines(`tab binary\n${script}\n`, lang);
        assert.equal(await status(page), lines.at(-2));
        assert.equal(await heapText(page), showAfter(`tab binary\n${script}`, 'binary', lang));
        // One undo gives back the heap before the sort.
        await openMenu(page);
        await page.getByRole('menuitem', { name: new RegExp(`^${tools('Undo', lang)}`) }).click();
        assert.equal(await heapText(page), expected.show);
      });
    });
  }

  test('a meld on the binomial tab; an item that is no number melds nothing and is named', async () => {
    await withPage('en', async (page) => {
      await tab(page, kinds[2]).click();
      const title = tools('Meld with a new heap of keys', 'en');
      for (const [keys, script] of [['5 3 8', 'meld 5 3 8'], ['1 2 x9', 'meld 5 3 8\nmeld 1 2 x9'],
                                    ['4 6 1 7', 'meld 5 3 8\nmeld 1 2 x9\nmeld 4 6 1 7']]) {
        await openMenu(page);
        await entry(page, 'Meld with a new heap of keys…').click();
        await answerList(page, title, keys);
        const expected = cliAfter(script, 'binomial', 'en');
        assert.equal(await status(page), expected.status, keys);
        assert.equal(await heapText(page), expected.show, keys);
      }
    });
  });

  test('the menu shows build and sort on the array kinds, meld on the mergeable ones, as the window', async () => {
    await withPage('en', async (page) => {
      await showMoreKinds(page, kinds);
      // The window's menu on each tab: build and sort on binary and 3-ary, meld on the kinds
      // with a union, the course Fibonacci heap without either.
      const shows = { binary: 'bs', dary: 'bs', binomial: 'm', fibonacci: '', 'lazy-fibonacci': 'm', pairing: 'm', skew: 'm', leftist: 'm' };
      for (const kind of kinds) {
        await tab(page, kind).click();
        await openMenu(page);
        const seen = [['b', 'Build from a list…'], ['s', 'Sort the heap'], ['m', 'Meld with a new heap of keys…']];
        let shown = '';
        for (const [letter, source] of seen) if (await entry(page, source).isVisible()) shown += letter;
        assert.equal(shown, shows[kind.word], kind.word);
        await page.keyboard.press('Escape');
      }
    });
  });

  test('no serious or critical finding with the list dialog open', async () => {
    await withPage('ru', async (page) => {
      await openMenu(page);
      await entry(page, 'Build from a list…').click();
      await page.getByRole('dialog').waitFor();
      assert.deepEqual(await seriousFindings(page), []);
    });
  });
});

// The plot's bars of actual cost (CostsPlot::kActualColour) in the costs canvas's pixels:
// for each CSS pixel column below the legend, how many device pixels of that colour it holds.
async function barPixels(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('costs-view');
    const ratio = canvas.width / canvas.clientWidth;
    const { data, width, height } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    const counts = {};
    // Below the legend (CostsPlot::kTopMargin), where the bars stand.
    for (let y = Math.ceil(40 * ratio); y < height; ++y)
      for (let x = 0; x < width; ++x) {
        const at = 4 * (y * width + x);
        if (data[at] === 70 && data[at + 1] === 130 && data[at + 2] === 180) {
          const column = Math.floor(x / ratio);
          counts[column] = (counts[column] ?? 0) + 1;
        }
      }
    return counts;
  });
}

// The runs of neighbouring columns that hold bar pixels: one a bar, where bars stand apart.
const runsOf = (counts) => Object.keys(counts).map(Number).sort((a, b) => a - b)
  .filter((x, i, all) => i === 0 || all[i - 1] !== x - 1);

describe('the costs view', { skip: skipUnbuilt, concurrency: 4 }, () => {
  test('G opens it on the tab\'s history: bars, the row under the pointer, zoom, the table as CSV', async () => {
    const context = await browser.newContext();
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    try {
      const page = await openPage(context, server.url, { lang: 'en' });
      await tab(page, kinds[2]).click();
      const script = 'fill 40 99 3\ndeletemin\ndeletemin\nmeld 4 8 1';
      for (const line of script.split('\n')) {
        if (line.startsWith('fill')) {
          await button(page, 'menu').click();
          await page.getByRole('menuitem', { name: /^Fill with random keys/ }).click();
          const fill = page.getByRole('dialog', exact('Fill with random keys'));
          await fill.getByLabel('Number of keys (1 to 10000000):').fill('40');
          await fill.getByLabel('Largest key (0 to 4294967295):').fill('99');
          await fill.getByLabel('Seed (the same seed gives the same keys):').fill('3');
          await fill.getByRole('button').first().click();
        } else if (line === 'deletemin') {
          await button(page, 'deleteMin').click();
        } else {
          await openMenu(page);
          await entry(page, 'Meld with a new heap of keys…').click();
          await answerList(page, 'Meld with a new heap of keys', '4 8 1');
        }
      }
      await page.locator('#view').focus();
      await page.keyboard.press('g');
      const dialog = page.getByRole('dialog', exact("Costs of the tab's history"));
      await dialog.waitFor();
      for (const control of ['Zoom in', 'Zoom out', 'Show all', 'Save picture…', 'Copy table as CSV', 'Help', 'Close'])
        assert.equal(await dialog.getByRole('button', exact(control)).count(), 1, control);
      const plot = dialog.getByRole('img');
      assert.match(await plot.getAttribute('aria-label'), /^The binomial heap: actual and amortized cost per operation/);
      // 40 adds, two delete-mins and a meld, 43 rows: bars across the panel.
      const bars = await barPixels(page);
      assert.ok(runsOf(bars).length >= 20, `bars at ${runsOf(bars)}`);
      // The pointer over the tallest bar reads its row out: the largest actual cost of the
      // table (checked below against the CSV).
      const box = await plot.boundingBox();
      const tallest = Object.entries(bars).sort((x, y) => y[1] - x[1])[0][0];
      await page.mouse.move(box.x + Number(tallest) + 0.5, box.y + box.height * 0.45);
      await page.waitForFunction(() => document.getElementById('costs-status').textContent !== '');
      const readout = await page.locator('#costs-status').textContent();
      const [, hovered, largest] = readout.match(/^Operation (\d+): .*\nSize before: \d+\nActual cost: (\d+) \(comparisons/);
      // Zoom in halves the rows shown, Show all gives them back.
      await dialog.getByRole('button', exact('Zoom in')).click();
      assert.ok(runsOf(await barPixels(page)).length <= 22, 'zoomed in: at most half the rows');
      // 0 shows all as Show all does: the same picture (the readout, which sets the plot's
      // height, unchanged between them).
      const picture = () => page.locator('#costs-view').evaluate((canvas) => canvas.toDataURL());
      await plot.focus();
      await page.keyboard.press('0');
      const all = await picture();
      await page.keyboard.press('+');
      assert.notEqual(await picture(), all, '+ zooms in');
      // Scrolled by keys through the zoomed history: End and Home reach its two ends.
      await page.keyboard.press('Home');
      const start = await picture();
      await page.keyboard.press('End');
      const end = await picture();
      assert.notEqual(end, start, 'End scrolls to the latest rows');
      await page.keyboard.press('ArrowLeft');
      assert.notEqual(await picture(), end, 'the left arrow scrolls back');
      await page.keyboard.press('Home');
      assert.equal(await picture(), start, 'Home scrolls to the first rows');
      await dialog.getByRole('button', exact('Show all')).click();
      assert.equal(await picture(), all, '0 shows all');
      // The table copied is heapdemo-cli's costs CSV of the same lines.
      await dialog.getByRole('button', exact('Copy table as CSV')).click();
      await page.waitForFunction(() => /copied as CSV/.test(document.getElementById('costs-status').textContent));
      assert.equal(await page.locator('#costs-status').textContent(), 'The table of 43 operations copied as CSV');
      const csv = await page.evaluate(() => navigator.clipboard.readText());
      const file = path.join(os.tmpdir(), `page-costs-${process.pid}.csv`);
      try {
        runCli(`tab binomial\n${script}\ncosts ${file}\n`, 'en');
        assert.equal(csv, readFileSync(file, 'utf8'));
        const actual = csv.trim().split('\r\n').slice(1).map((line) => Number(line.split(',')[10]));
        assert.equal(Number(largest), Math.max(...actual), `row ${hovered} under the tallest bar`);
      } finally {
        rmSync(file, { force: true });
      }
      // An operation while it is open shows at once.
      await page.keyboard.press('Escape');
      await dialog.waitFor({ state: 'hidden' });
      assert.deepEqual(page.errors.map(String), [], 'the page threw');
    } finally {
      await context.close();
    }
  });

  test('its picture is saved as SVG with the bars and as PNG', async () => {
    await withPage('en', async (page) => {
      await page.getByLabel('Key value', { exact: true }).fill('7');
      await button(page, 'add').click();
      await button(page, 'deleteMin').click();
      await page.locator('#view').focus();
      await page.keyboard.press('g');
      const dialog = page.getByRole('dialog', exact("Costs of the tab's history"));
      await dialog.waitFor();
      const saved = async (format) => {
        await dialog.getByRole('button', exact('Save picture…')).click();
        const download = page.waitForEvent('download');
        await dialog.getByRole('button', { name: new RegExp(`^${format.toUpperCase()} `) }).click();
        const file = await download;
        return [file.suggestedFilename(), readFileSync(await file.path())];
      };
      const [svgName, svg] = await saved('svg');
      assert.equal(svgName, 'costs.svg');
      assert.match(svg.toString('utf8'), /^<\?xml[^]*<svg [^]*<rect [^>]*fill="rgb\(70,130,180\)"/);
      assert.equal(await page.locator('#costs-status').textContent(), 'Picture saved to costs.svg');
      const [pngName, png] = await saved('png');
      assert.equal(pngName, 'costs.png');
      assert.equal(png.subarray(1, 4).toString('latin1'), 'PNG');
    });
  });

  test('no serious or critical finding with it open; Escape closes it', async () => {
    await withPage('ru', async (page) => {
      await page.getByLabel(text('heapdemo::MainDialog', 'Key value', 'ru'), { exact: true }).fill('7');
      await button(page, 'add').click();
      await page.locator('#view').focus();
      await page.keyboard.press('G');
      const dialog = page.getByRole('dialog', exact(text('heapdemo::CostsWindow', "Costs of the tab's history", 'ru')));
      await dialog.waitFor();
      assert.deepEqual(await seriousFindings(page), []);
      await page.keyboard.press('Escape');
      await dialog.waitFor({ state: 'hidden' });
    });
  });
});
