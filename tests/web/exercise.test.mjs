// The exercise in the page, as in the window: opened by J, one task done by clicks on the
// picture and one by keys, the verdicts and the score the core gives, the try kept in the
// browser's storage, and no serious accessibility finding with the exercise open.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { seriousFindings } from './support/audit.mjs';
import { launch } from './support/browser.mjs';
import { openPage, skipUnbuilt } from './support/page.mjs';
import { webRoot } from './support/paths.mjs';
import { serve } from './support/server.mjs';
import { text } from './support/texts.mjs';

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

const words = (source, lang) => text('heapdemo::ExerciseWindow', source, lang).replace(/&(?!&)/g, '');
const exact = (value) => ({ name: value, exact: true });

// Opens the exercise by its key and chooses the binary heap's delete-min on 10 keys, seed 3:
// 5 (53 (79, 91), 14 (19 (53), 33 (42, 93))), whose answers are 53#2, 14, 19.
async function openExercise(page) {
  await page.keyboard.press('j');
  const dialog = page.getByRole('dialog', exact(words('Exercise', page.lang)));
  await dialog.waitFor();
  await dialog.getByLabel(words('&Task:', page.lang)).selectOption({ label: words('Delete the minimum', page.lang) });
  await dialog.getByLabel(words('S&eed:', page.lang)).fill('3');
  await dialog.getByLabel(words('S&eed:', page.lang)).dispatchEvent('change');
  return dialog;
}

// The element's centre in the page, where the exercise says it painted it.
async function centreOf(page, name) {
  return page.evaluate((name) => {
    const canvas = document.getElementById('exercise-view');
    const box = canvas.getBoundingClientRect();
    const probe = window.heapdemoExercise.placeOf(name);
    return probe && { x: box.left + probe.x, y: box.top + probe.y };
  }, name);
}

describe('the exercise', { skip: skipUnbuilt }, () => {
  test('J opens it; a task done by keys is graded, one wrong try costing its action, and kept', async () => {
    await withPage('en', async (page) => {
      const dialog = await openExercise(page);
      const message = dialog.getByRole('status');
      assert.match(await message.textContent(), /^Click, in order/);
      assert.equal(await dialog.locator('#exercise-task-line').textContent(), 'Task: delete the minimum');
      assert.equal(await dialog.getByPlaceholder('a key, or K#N for the N-th equal key').count(), 1);
      // A wrong key first: refused with the reason, the field empty again.
      await dialog.getByLabel(words('&Answer:', 'en')).focus();
      await page.keyboard.type('5');
      await page.keyboard.press('Enter');
      assert.equal(await message.textContent(), "5 is not the one: the last element takes the root's place. Try again.");
      assert.equal(await dialog.getByLabel(words('&Answer:', 'en')).inputValue(), '');
      // Digits typed with the picture focused go to the answer.
      await dialog.getByRole('img', exact(words('Exercise heap', 'en'))).focus();
      await page.keyboard.type('53#2');
      await page.keyboard.press('Enter');
      assert.equal(await message.textContent(), 'Right: 53#2.');
      await page.keyboard.type('14\n');
      await page.keyboard.type('19\n');
      assert.match(await dialog.locator('#exercise-result').textContent(), /^Score 2 of 3, time 0:\d\d$/);
      assert.equal(await dialog.locator('#exercise-progress').textContent(), 'Done');
      assert.match(await dialog.getByRole('listitem').first().textContent(), /^seed 3: 2 of 3, /);
      // Kept in the browser's storage, where the next visit reads it.
      const kept = await page.evaluate(() => localStorage.getItem('heapdemo.exerciseScores'));
      assert.match(kept, /"seed":3/);
    });
  });

  test('by clicks: two wrong clicks ring the answer, which is carried out; the rest right', async () => {
    await withPage('en', async (page) => {
      const dialog = await openExercise(page);
      const message = dialog.getByRole('status');
      const click = async (name) => {
        const at = await centreOf(page, name);
        assert.ok(at, `${name} is in the picture`);
        await page.mouse.click(at.x, at.y);
      };
      await click('14');
      assert.match(await message.textContent(), /^14 is not the one: /);
      await click('14');
      assert.match(await message.textContent(), /^14 is not the one either\. The right one is 53#2: /);
      // The ringed answer goes on by itself after a moment.
      await page.waitForFunction(() => document.getElementById('exercise-progress').textContent === 'Action 2 of 3');
      await click('14');
      assert.equal(await message.textContent(), 'Right: 14.');
      await click('19');
      assert.match(await dialog.locator('#exercise-result').textContent(), /^Score 2 of 3, /);
      // The picture's text is the heap as the task leaves it.
      assert.match(await dialog.locator('#exercise-frame-text').textContent(), /^14 \(/);
    });
  });

  test('Russian words, and no serious accessibility finding with the exercise open', async () => {
    await withPage('ru', async (page) => {
      const dialog = await openExercise(page);
      assert.equal(await dialog.getByRole('button', exact(words('&Next exercise', 'ru'))).count(), 1);
      assert.deepEqual(await seriousFindings(page), []);
      await dialog.getByRole('button', exact(words('&Next exercise', 'ru'))).click();
      assert.equal(await dialog.getByLabel(words('S&eed:', 'ru')).inputValue(), '4');
    });
  });
});
