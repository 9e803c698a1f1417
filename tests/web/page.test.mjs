// The page in Debian's Chromium against heapdemo-cli: the same heaps and status texts, the
// controls reached by clicks, keys and the keyboard alone, an accessibility audit, and a
// shared link reopened elsewhere. One browser serves every test; each test has its own
// browser context (its own storage and clipboard), so that tests run side by side.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { seriousFindings } from './support/audit.mjs';
import { launch } from './support/browser.mjs';
import { randomDemonstration, showAfter, showsAfter, statusLines } from './support/cli.mjs';
import {
  button, chooseFromMenu, field, heapText, menuItem, name, openPage, openScript, openedText, showMoreKinds,
  skipUnbuilt, status, tab, type,
} from './support/page.mjs';
import { webRoot } from './support/paths.mjs';
import { serve } from './support/server.mjs';
import { generator, randomStep } from './support/steps.mjs';
import { kinds, text } from './support/texts.mjs';

let browser;
let server;
// A few tests side by side: most of a test's time is spent waiting on the page, but every page
// loading at once on a machine of two busy cores let the loads run past their time limit.
const parallel = 4;

before(async () => {
  if (skipUnbuilt) return;
  server = await serve(webRoot);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// A fresh context for body; a page error fails the test.
async function withPage(options, body) {
  const context = await browser.newContext(options.context ?? {});
  try {
    const page = await openPage(context, server.url, options);
    await body(page, context);
    assert.deepEqual(page.errors.map(String), [], 'the page threw');
  } finally {
    await context.close();
  }
}

const ready = (lang) => text('Outcome', 'Ready', lang);

// The suites side by side too.
describe('the page', { skip: skipUnbuilt, concurrency: parallel }, () => {
describe('the text form and the status line equal heapdemo-cli', { skip: skipUnbuilt, concurrency: parallel }, () => {
  for (const lang of ['en', 'ru']) {
    for (const seed of [1, 2, 3]) {
      test(`random demonstration ${seed} opened from a file, every tab, ${lang}`, async () => {
        const script = randomDemonstration(seed);
        await withPage({ lang }, async (page) => {
          await openScript(page, script);
          assert.equal(await status(page), openedText(page));
          // The demonstration worked on the further kinds, so their tabs are shown.
          assert.equal(await tab(page, kinds[4]).isVisible(), true);
          const shows = showsAfter(script, kinds.map((kind) => kind.word), lang);
          const ready = statusLines('tab binary\n', lang)[0];
          for (const [index, kind] of kinds.entries()) {
            await tab(page, kind).click();
            assert.equal(await tab(page, kind).getAttribute('aria-selected'), 'true');
            assert.equal(await status(page), ready, `status on ${kind.word}`);
            assert.equal(await heapText(page), shows[index], `show on ${kind.word}`);
          }
        });
      });
    }
  }

  // Each operation typed and clicked as a user does it, its status checked at once: the
  // first disagreement names the line, with the lines before it. Only the controls that the
  // tab shows are used, as a user can use no other.
  for (const lang of ['en', 'ru']) {
    for (const [index, kind] of kinds.entries()) {
      test(`random operations on ${kind.word} by the controls, ${lang}`, async () => {
        const random = generator(index * 1000 + lang.length);
        const offers = { positions: index < 2, selection: index >= 4, size: 12 };
        await withPage({ lang }, async (page) => {
          if (index >= 4) await showMoreKinds(page, kinds);
          await tab(page, kind).click();
          const shown = new Map();
          const usable = async (step) => {
            const control = controlOf(step);
            if (!shown.has(control)) shown.set(control, control === null || await button(page, control).isVisible());
            return shown.get(control);
          };
          const steps = [];
          while (steps.length < 40) {
            const step = randomStep(random, offers);
            if (await usable(step)) steps.push(step);
          }
          const lines = [`tab ${kind.word}`, ...steps.map((step) => step.line)];
          const expected = statusLines(lines.join('\n') + '\n', lang);
          for (const [i, step] of steps.entries()) {
            await doStep(page, step);
            assert.equal(await status(page), expected[i + 1], `after:\n${lines.slice(0, i + 2).join('\n')}`);
          }
          assert.equal(await heapText(page), showAfter(lines.join('\n'), kind.word, lang));
        });
      });
    }
  }
});

// The button a step presses; null for the menu's entries.
const menuSteps = new Set(['undo', 'redo']);
function controlOf(step) {
  if (menuSteps.has(step.op)) return null;
  return step.op === 'decreaseSelected' ? 'decrease' : step.op;
}

// The field texts are digits, which the fields take as typed; filled at once, as a paste
// would, since the typing itself is tested elsewhere and the sequences are long.
async function doStep(page, step) {
  const put = (which, value) => field(page, which).fill(value);
  switch (step.op) {
    case 'add':
      await put('keyField', step.key);
      return button(page, 'add').click();
    case 'increase':
    case 'decrease':
      await put('keyField', step.position);
      await put('deltaField', step.delta);
      return button(page, step.op).click();
    case 'decreaseSelected':
      await put('deltaField', step.delta);
      return button(page, 'decrease').click();
    case 'undo':
    case 'redo':
      return chooseFromMenu(page, step.op);
    default:
      return button(page, step.op).click();
  }
}

// The picture as pixels: equal pictures give equal screenshots.
const picture = (page) => page.getByRole('img', { name: name(page, 'picture'), exact: true })
  .or(page.locator('canvas')).first();
const shot = async (page) => (await picture(page).screenshot()).toString('base64');

// The single keys work while no text field has the focus: the picture takes it. A key
// pressed there (Shift, which does nothing) shows its focus ring, as every later key would, so
// that pictures taken before and after a key compare.
async function leaveFields(page) {
  await page.evaluate(() => document.activeElement?.blur());
  await picture(page).focus();
  await page.keyboard.press('Shift');
}

async function addKeys(page, keys) {
  for (const key of keys) {
    await type(page, 'keyField', key);
    await button(page, 'add').click();
  }
}

describe('the page driven by clicks and keys', { skip: skipUnbuilt, concurrency: parallel }, () => {
  test('operations by clicks change the heap as heapdemo-cli does, and each tab keeps its own', async () => {
    await withPage({ lang: 'en' }, async (page) => {
      await addKeys(page, [5, 3, 8]);
      await button(page, 'deleteMin').click();
      assert.equal(await status(page), 'Key deleted');
      await tab(page, kinds[2]).click();
      assert.equal(await status(page), 'Ready');
      await addKeys(page, [7]);
      const binomial = 'tab binomial\nadd 7';
      assert.equal(await heapText(page), showAfter(binomial, 'binomial', 'en'));
      // The position controls belong to the array kinds only.
      assert.equal(await button(page, 'increase').isVisible(), false);
      await tab(page, kinds[0]).click();
      assert.equal(await heapText(page), showAfter('add 5\nadd 3\nadd 8\ndeletemin', 'binary', 'en'));
    });
  });

  test('after an operation the key field has the focus with its text selected', async () => {
    await withPage({ lang: 'en' }, async (page) => {
      await addKeys(page, [41]);
      assert.equal(await field(page, 'keyField').evaluate((e) => document.activeElement === e), true);
      // Typing replaces the selected text, as in the window.
      await page.keyboard.type('9');
      assert.equal(await field(page, 'keyField').inputValue(), '9');
    });
  });

  test('bad input names what was wrong and keeps the heap', async () => {
    await withPage({ lang: 'ru' }, async (page) => {
      await addKeys(page, [4, 2]);
      const before = await heapText(page);
      await addKeys(page, ['4294967296']);
      assert.equal(await status(page), statusLines('add 4294967296\n', 'ru')[0]);
      assert.equal(await heapText(page), before);
    });
  });

  test('zoom in, out and actual size by keys and menu; fit shows the whole heap', async () => {
    await withPage({ lang: 'ru', context: { viewport: { width: 900, height: 700 } } }, async (page) => {
      // Wider than the picture's frame at actual size, so that fit changes it.
      await openScript(page, 'fill 300 999 7\n');
      await leaveFields(page);
      const zoomText = () => page.locator('#zoom-text').textContent();
      const zoom = (percent) => text('heapdemo::MainDialog', 'Zoom %1%', 'ru').replace('%1', percent);
      const actual = await shot(page);
      assert.equal(await zoomText(), '', 'the actual size names no zoom, as in the window');
      await page.keyboard.press('+');
      assert.equal(await zoomText(), zoom('125'));
      assert.notEqual(await shot(page), actual, '+ zooms the picture in');
      await page.keyboard.press('-');
      await page.keyboard.press('-');
      assert.equal(await zoomText(), zoom('80'));
      await page.keyboard.press('0');
      assert.equal(await zoomText(), '');
      await chooseFromMenu(page, 'zoomIn');
      assert.equal(await zoomText(), zoom('125'), 'the menu entry zooms as + does');
      await chooseFromMenu(page, 'actualSize');
      assert.equal(await zoomText(), '');
      // Fit zooms out to the whole heap; fit again changes nothing, by key or menu.
      await leaveFields(page);
      await page.keyboard.press('f');
      const fitted = await shot(page);
      const fittedZoom = await zoomText();
      const percent = Number(/([0-9.]+)/.exec(fittedZoom)?.[1]);
      assert.ok(percent > 0 && percent < 100, `fit zooms out: "${fittedZoom}"`);
      await page.keyboard.press('f');
      assert.equal(await shot(page), fitted);
      await chooseFromMenu(page, 'fit');
      await leaveFields(page);
      assert.equal(await shot(page), fitted);
      assert.equal(await zoomText(), fittedZoom);
    });
  });

  test('L and I toggle the textbook layout and the positions; twice is as before', async () => {
    await withPage({ lang: 'en' }, async (page) => {
      await addKeys(page, [20, 10, 30, 5, 15]);
      await leaveFields(page);
      const plain = await shot(page);
      for (const key of ['l', 'i']) {
        await page.keyboard.press(key);
        assert.notEqual(await shot(page), plain, `${key} changes the picture`);
        await page.keyboard.press(key);
        assert.equal(await shot(page), plain, `${key} twice is the picture before`);
      }
    });
  });

  test('[ and ] go to the previous and next tab; M opens the menu; keys typed in a field stay there', async () => {
    await withPage({ lang: 'en' }, async (page) => {
      await leaveFields(page);
      const selected = () => page.getByRole('tab', { selected: true }).textContent();
      await page.keyboard.press(']');
      assert.equal((await selected()).trim(), 'd-heaps');
      await page.keyboard.press(']');
      assert.equal((await selected()).trim(), 'Binomial');
      await page.keyboard.press('[');
      assert.equal((await selected()).trim(), 'd-heaps');
      await page.keyboard.press('m');
      await menuItem(page, 'fit').first().waitFor({ state: 'visible' });
      await page.keyboard.press('Escape');
      await menuItem(page, 'fit').first().waitFor({ state: 'hidden' });
      // The key field takes digits only, as the window's: a digit (0 too, which is also the
      // actual size) is typed, other keys keep their single-key work.
      await type(page, 'keyField', '');
      await page.keyboard.press('0');
      await page.keyboard.press('7');
      assert.equal(await field(page, 'keyField').inputValue(), '07');
      await page.keyboard.press('x');
      await page.keyboard.press(']');
      assert.equal(await field(page, 'keyField').inputValue(), '07');
      assert.equal((await selected()).trim(), 'Binomial');
    });
  });

  test('Ctrl+Enter in the key field adds the key', async () => {
    await withPage({ lang: 'en' }, async (page) => {
      await type(page, 'keyField', 17);
      await page.keyboard.press('Control+Enter');
      assert.equal(await status(page), 'Key added');
      assert.equal(await heapText(page), showAfter('add 17', 'binary', 'en'));
    });
  });
});

describe('keyboard-only use', { skip: skipUnbuilt, concurrency: parallel }, () => {
  for (const lang of ['en', 'ru']) {
    test(`Tab reaches every control, and Shift+Tab goes back the same way, ${lang}`, async () => {
      await withPage({ lang }, async (page) => {
        // A browser tab is closed by the browser: the page has no Exit button.
        const buttons = ['help', 'about', 'menu', 'add', 'findMin', 'deleteMin', 'increase', 'decrease'];
        const selectedTab = (await page.getByRole('tab', { selected: true }).textContent()).trim();
        const wanted = [
          ...buttons.map((which) => `button "${name(page, which)}"`),
          ...['keyField', 'deltaField'].map((which) => `field "${name(page, which)}"`),
          `tab "${selectedTab}"`,
          // The picture scrolls by arrows, so it is a stop too.
          `img "${name(page, 'picture')}"`,
        ];
        // The focused element as role and accessible name; a field is a textbox or a spin button.
        const focused = async () => {
          if (await page.evaluate(() => document.activeElement === document.body || !document.activeElement)) return 'body';
          const first = (await page.locator(':focus').ariaSnapshot()).split('\n')[0];
          const [, role, label] = /^- (\w+)(?: "(.*?)")?/.exec(first) ?? [];
          return `${role === 'textbox' || role === 'spinbutton' ? 'field' : role} "${label ?? ''}"`;
        };
        const walk = async (key) => {
          const seen = [];
          for (let i = 0; i < 80; ++i) {
            await page.keyboard.press(key);
            const here = await focused();
            if (here === 'body') continue;
            if (seen.includes(here)) break;
            seen.push(here);
          }
          return seen;
        };
        const forward = await walk('Tab');
        for (const control of wanted) assert.ok(forward.includes(control), `${control} is reached: ${forward.join(' | ')}`);
        // Backward is the forward cycle reversed, from wherever the walk stopped.
        const backward = (await walk('Shift+Tab')).reverse();
        const at = forward.indexOf(backward[0]);
        assert.deepEqual(backward, [...forward.slice(at), ...forward.slice(0, at)]);
      });
    });
  }

  test('a whole session by keys: type, add, change the tab by arrows, undo from the menu', async () => {
    await withPage({ lang: 'en' }, async (page) => {
      await field(page, 'keyField').focus();
      for (const key of ['6', '2']) {
        await page.keyboard.press('Control+a');
        await page.keyboard.type(key);
        await page.keyboard.press('Control+Enter');
      }
      assert.equal(await heapText(page), showAfter('add 6\nadd 2', 'binary', 'en'));
      // The tab list is one stop; arrows move within it (the ARIA tabs pattern).
      await page.getByRole('tab', { selected: true }).focus();
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('Enter');
      assert.equal(await page.getByRole('tab', { selected: true }).textContent().then((t) => t.trim()), 'd-heaps');
      await page.keyboard.press('[');
      await page.keyboard.press('m');
      await menuItem(page, 'undo').first().focus();
      await page.keyboard.press('Enter');
      assert.equal(await status(page), 'Undone');
      assert.equal(await heapText(page), showAfter('add 6', 'binary', 'en'));
    });
  });
});

describe('accessibility audit by axe-core', { skip: skipUnbuilt, concurrency: parallel }, () => {
  for (const lang of ['en', 'ru']) {
    test(`no serious or critical finding: at start, with a heap, with the menu open, ${lang}`, async () => {
      await withPage({ lang }, async (page) => {
        assert.deepEqual(await seriousFindings(page), [], 'at start');
        await addKeys(page, [3, 1, 4, 1, 5]);
        assert.deepEqual(await seriousFindings(page), [], 'with a heap');
        await button(page, 'menu').click();
        assert.deepEqual(await seriousFindings(page), [], 'with the menu open');
        await page.keyboard.press('Escape');
        await tab(page, kinds[3]).click();
        assert.deepEqual(await seriousFindings(page), [], 'on another tab');
      });
    });
  }
});

describe('a shared link', { skip: skipUnbuilt, concurrency: parallel }, () => {
  // Copy link puts the tab's demonstration into the address; the clipboard is the context's.
  async function copiedLink(page, context) {
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url.slice(0, -1) });
    await button(page, 'menu').click();
    await page.getByRole('menuitem', { name: /^Copy link/ }).click();
    return page.evaluate(() => navigator.clipboard.readText());
  }

  test('reopened in a fresh browser context gives the same heaps on every tab', async () => {
    const script = randomDemonstration(4);
    await withPage({ lang: 'en' }, async (page, context) => {
      await openScript(page, script);
      const link = await copiedLink(page, context);
      assert.match(link, /^http:\/\/127\.0\.0\.1:\d+\/.*#script=/);
      const fresh = await browser.newContext();
      try {
        const reopened = await fresh.newPage();
        await reopened.goto(link);
        await reopened.waitForFunction(() => document.documentElement.dataset.ready === '1');
        reopened.lang = 'en';
        await showMoreKinds(reopened, kinds);
        await showMoreKinds(page, kinds);
        const shows = showsAfter(script, kinds.map((kind) => kind.word), 'en');
        for (const [index, kind] of kinds.entries()) {
          await tab(page, kind).click();
          await tab(reopened, kind).click();
          assert.equal(await heapText(reopened), await heapText(page), `show on ${kind.word}`);
          assert.equal(await heapText(reopened), shows[index]);
        }
      } finally {
        await fresh.close();
      }
    });
  });

  // The page's link encoding: URL-safe base64 of the script's UTF-8 bytes, without padding.
  const linkTo = (script) => `#script=${Buffer.from(script, 'utf8').toString('base64url')}`;

  test('a script from a link runs in the safe mode: its writing lines are skipped, nothing is downloaded', async () => {
    const script = 'add 5\nrender heap.png\nsteps frames.svg\nadd 3\n';
    await withPage({ lang: 'en', hash: linkTo(script) }, async (page) => {
      let downloads = 0;
      page.on('download', () => ++downloads);
      assert.equal(await heapText(page), showAfter('add 5\nadd 3', 'binary', 'en'));
      assert.equal(await status(page), text('heapdemo::LectureTools', 'Script %1 opened', 'en')
        .replace('%1', text('WebPage', 'from the link', 'en')));
      // As the window's message box, the page's dialog names the skipped lines.
      const note = page.getByRole('dialog');
      assert.equal(await note.isVisible(), true);
      assert.match(await note.textContent(), /Lines that would write files were skipped: 2, 3\./);
      await page.waitForTimeout(200);
      assert.equal(downloads, 0);
    });
  });

  for (const lang of ['en', 'ru']) {
    test(`a link that holds no script says so and leaves the page working, ${lang}`, async () => {
      await withPage({ lang, hash: '#script=%%%' }, async (page) => {
        assert.equal(await status(page), text('WebPage', 'The link holds no script that can be read', lang).replace('%1', ''));
        assert.equal(await heapText(page), '');
        await addKeys(page, [1]);
        assert.equal(await status(page), statusLines('add 1\n', lang)[0]);
      });
    });
  }

  const oddLinks = [['of three zero bytes', '#script=AAAA'], ['empty', '#script='], ['of bytes that are no UTF-8', '#script=_w']];
  for (const [what, hash] of oddLinks) {
    test(`a link ${what} opens the page with empty heaps, without an error thrown`, async () => {
      await withPage({ lang: 'en', hash }, async (page) => {
        assert.equal(await heapText(page), '');
        // The window tells what it could not run in a message box; the page in a dialog.
        const note = page.getByRole('dialog');
        if (await note.isVisible()) await note.getByRole('button', { name: 'OK', exact: true }).click();
        await addKeys(page, [1]);
        assert.equal(await status(page), 'Key added');
      });
    });
  }
});
});
