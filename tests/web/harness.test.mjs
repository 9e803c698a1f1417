// The harness itself, against a small page of its own: the server serves only its folder and
// with the types a browser needs, the page helpers wait for readiness and find controls by
// role and name, and the audit reports a control without a name.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { seriousFindings } from './support/audit.mjs';
import { launch } from './support/browser.mjs';
import { heapText, openPage, openScript, status } from './support/page.mjs';
import { serve } from './support/server.mjs';

const fixture = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixture');
let server;
let browser;

before(async () => {
  server = await serve(fixture);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

describe('the static server', () => {
  const cases = [
    { path: 'index.html', status: 200, type: 'text/html; charset=utf-8' },
    { path: '', status: 200, type: 'text/html; charset=utf-8' },
    { path: 'fixture.js', status: 200, type: 'text/javascript; charset=utf-8' },
    { path: 'empty.wasm', status: 200, type: 'application/wasm' },
    { path: 'missing.js', status: 404 },
    { path: '%2e%2e/harness.test.mjs', status: 404 },
    { path: '..%2f..%2fpackage.json', status: 404 },
  ];
  for (const c of cases) {
    test(`/${c.path} answers ${c.status}`, async () => {
      const response = await fetch(server.url + c.path);
      assert.equal(response.status, c.status);
      if (c.type) assert.equal(response.headers.get('content-type'), c.type);
    });
  }
  test('listens on 127.0.0.1 only', () => assert.match(server.url, /^http:\/\/127\.0\.0\.1:\d+\/$/));
});

describe('the page helpers', () => {
  test('open waits for readiness, then controls are found by role and name', async () => {
    const context = await browser.newContext();
    try {
      const page = await openPage(context, server.url, { lang: 'en' });
      assert.equal(await status(page), 'Ready');
      await page.getByLabel('Key value', { exact: true }).fill('12');
      await page.getByRole('button', { name: 'Add key', exact: true }).click();
      assert.equal(await status(page), 'Key added');
      assert.equal(await heapText(page), '12');
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });

  test('a script is opened through the menu and the file picker', async () => {
    const context = await browser.newContext();
    try {
      const page = await openPage(context, server.url, { lang: 'en' });
      await openScript(page, 'add 1\nadd 2\n', 'two.heap');
      await page.waitForFunction(() => document.getElementById('heap-text').textContent !== '');
      assert.equal(await heapText(page), 'two.heap: add 1\nadd 2');
      assert.equal(await page.getByRole('menu').isHidden(), true);
    } finally {
      await context.close();
    }
  });

  test('the audit passes the fixture and reports a button without a name', async () => {
    const context = await browser.newContext();
    try {
      assert.deepEqual(await seriousFindings(await openPage(context, server.url)), []);
      const broken = await context.newPage();
      await broken.goto(`${server.url}index.html?broken`);
      await broken.waitForFunction(() => document.documentElement.dataset.ready === '1');
      const findings = await seriousFindings(broken);
      assert.equal(findings.length, 1, findings.join('\n'));
      assert.match(findings[0], /^button-name: /);
    } finally {
      await context.close();
    }
  });
});
