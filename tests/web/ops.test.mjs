// Build, sort and meld in the page by clicks, as in the window's menu: the list dialog's two
// ways, the sorted keys, a meld on a mergeable kind, the entries only where the kind offers
// them; each answered with heapdemo-cli's status and text form for the same lines.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { seriousFindings } from './support/audit.mjs';
import { launch } from './support/browser.mjs';
import { showAfter, statusLines } from './support/cli.mjs';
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

describe('build, sort and meld from the menu', { skip: skipUnbuilt, concurrency: true }, () => {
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
