// The page in Debian's Chromium against heapdemo-cli: the same heaps and status texts, the
// controls reached by clicks, keys and the keyboard alone, an accessibility audit, and a
// shared link reopened elsewhere. One browser serves every test; each test has its own
// browser context (its own storage and clipboard), so that tests run side by side.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { launch } from './support/browser.mjs';
import { randomDemonstration, runCli, showAfter, statusLines } from './support/cli.mjs';
import {
  button, chooseFromMenu, field, heapText, menuItem, name, openPage, openScript, showMoreKinds,
  skipUnbuilt, status, tab, type,
} from './support/page.mjs';
import { webRoot } from './support/paths.mjs';
import { serve } from './support/server.mjs';
import { generator, randomStep } from './support/steps.mjs';
import { kinds, text } from './support/texts.mjs';

const require = createRequire(import.meta.url);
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

describe('the text form and the status line equal heapdemo-cli', { skip: skipUnbuilt, concurrency: true }, () => {
  for (const lang of ['en', 'ru']) {
    for (const seed of [1, 2, 3]) {
      test(`random demonstration ${seed} opened from a file, every tab, ${lang}`, async () => {
        const script = randomDemonstration(seed);
        await withPage({ lang }, async (page) => {
          await openScript(page, script);
          await showMoreKinds(page, kinds);
          for (const kind of kinds) {
            await tab(page, kind).click();
            assert.equal(await tab(page, kind).getAttribute('aria-selected'), 'true');
            const lines = statusLines(`${script}\ntab ${kind.word}\n`, lang);
            assert.equal(await status(page), lines.at(-1), `status on ${kind.word}`);
            assert.equal(await heapText(page), showAfter(script, kind.word, lang), `show on ${kind.word}`);
          }
        });
      });
    }
  }

  // Each operation typed and clicked as a user does it, its status checked at once: the
  // first disagreement names the line, with the lines before it.
  for (const lang of ['en', 'ru']) {
    for (const kind of kinds.slice(0, 4)) {
      test(`random operations on ${kind.word} by the controls, ${lang}`, async () => {
        const random = generator(kind.word.length * 1000 + lang.length);
        const positions = kind.word === 'binary' || kind.word === 'dary';
        const lines = [`tab ${kind.word}`];
        await withPage({ lang }, async (page) => {
          await tab(page, kind).click();
          for (let i = 0; i < 40; ++i) {
            const step = randomStep(random, { positions, size: 12 });
            lines.push(step.line);
            await doStep(page, step);
            const expected = statusLines(lines.join('\n') + '\n', lang).at(-1);
            assert.equal(await status(page), expected, `after:\n${lines.join('\n')}`);
          }
          assert.equal(await heapText(page), showAfter(lines.join('\n'), kind.word, lang));
        });
      });
    }
  }
});

async function doStep(page, step) {
  switch (step.op) {
    case 'add':
      await type(page, 'keyField', step.key);
      return button(page, 'add').click();
    case 'increase':
    case 'decrease':
      await type(page, 'keyField', step.position);
      await type(page, 'deltaField', step.delta);
      return button(page, step.op).click();
    case 'undo':
    case 'redo':
      return chooseFromMenu(page, step.op);
    default:
      return button(page, step.op).click();
  }
}
