// The page's speed and size rows for bench/run, tab-separated as its other rows: kind,
// workload, N, ours, goal. Each time is the median of five runs, each in a fresh browser
// context (nothing cached), from the address typed to the picture painted:
//   the first picture after loading from 127.0.0.1, in seconds, against 1 s;
//   a fill of 10^5 keys from an opened script and a fit, in seconds, against 1 s;
//   the WebAssembly and JavaScript of build/web before compression, in MB, against 2 MB.
import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { launch } from '../tests/web/support/browser.mjs';
import { openPage, openScript, waitReady } from '../tests/web/support/page.mjs';
import { webRoot } from '../tests/web/support/paths.mjs';
import { serve } from '../tests/web/support/server.mjs';

const runs = 5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const seconds = (ms) => (ms / 1000).toFixed(3);

// Two animation frames: the one the last change asked for has been painted.
const painted = (page) => page.evaluate(() => new Promise((resolve) =>
  requestAnimationFrame(() => requestAnimationFrame(resolve))));

function codeBytes(folder) {
  let bytes = 0;
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) bytes += codeBytes(file);
    else if (/\.(wasm|m?js)$/.test(entry.name)) bytes += statSync(file).size;
  }
  return bytes;
}

const server = await serve(webRoot);
const browser = await launch();
try {
  const first = [];
  const fill = [];
  for (let i = 0; i < runs; ++i) {
    const context = await browser.newContext();
    const page = await context.newPage();
    const start = performance.now();
    await page.goto(`${server.url}index.html?lang=en`);
    await waitReady(page);
    await painted(page);
    first.push(performance.now() - start);
    await context.close();
  }
  for (let i = 0; i < runs; ++i) {
    const context = await browser.newContext();
    const page = await openPage(context, server.url, { lang: 'en' });
    const before = await page.locator('#heap-text').textContent();
    const start = performance.now();
    await openScript(page, 'fill 100000 4294967295 1\n');
    await page.waitForFunction((old) => document.getElementById('heap-text').textContent !== old, before);
    await page.locator('canvas').first().focus();
    await page.keyboard.press('f');
    await painted(page);
    fill.push(performance.now() - start);
    await context.close();
  }
  console.log(`page\tfirst picture from 127.0.0.1 (s)\t1\t${seconds(median(first))}\t1`);
  console.log(`page\tfill and fit of 10^5 keys (s)\t100000\t${seconds(median(fill))}\t1`);
  console.log(`page\tWebAssembly and JavaScript (MB)\t1\t${(codeBytes(webRoot) / 1e6).toFixed(3)}\t2`);
} finally {
  await browser.close();
  await server.close();
}
