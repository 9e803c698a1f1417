// The page under test, found the way a screen reader finds it: by roles and accessible names.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { webRoot } from './paths.mjs';
import { text } from './texts.mjs';

export const pageBuilt = existsSync(path.join(webRoot, 'index.html'));
export const skipUnbuilt = pageBuilt ? false : `${webRoot}/index.html is missing: scripts/web builds it`;

// Opens index.html in a new page of context and waits until the core is loaded and the
// first picture painted. query is the address's search part ('?lang=en'), hash its fragment.
export async function openPage(context, base, { lang = 'en', hash = '' } = {}) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  page.errors = errors;
  await page.goto(`${base}index.html?lang=${lang}${hash}`);
  await waitReady(page);
  page.lang = lang;
  return page;
}

export async function waitReady(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1', null, { timeout: 30000 });
}

// The window's control names in the page's language.
export const names = {
  add: ['heapdemo::MainDialog', 'Add key'],
  findMin: ['heapdemo::MainDialog', 'Find min key'],
  deleteMin: ['heapdemo::MainDialog', 'Delete min key'],
  increase: ['heapdemo::MainDialog', 'Increase key value'],
  decrease: ['heapdemo::MainDialog', 'Decrease key value'],
  deleteKey: ['heapdemo::MainDialog', 'Delete key'],
  keyField: ['heapdemo::MainDialog', 'Key value'],
  deltaField: ['heapdemo::MainDialog', 'Amount to change by'],
  menu: ['heapdemo::MainDialog', 'Menu'],
  help: ['heapdemo::MainDialog', '&Help'],
  exit: ['heapdemo::MainDialog', '&Exit'],
  about: ['heapdemo::MainDialog', '&About'],
  zoomIn: ['heapdemo::MainDialog', 'Zoom in'],
  zoomOut: ['heapdemo::MainDialog', 'Zoom out'],
  actualSize: ['heapdemo::MainDialog', 'Actual size'],
  fit: ['heapdemo::MainDialog', 'Fit the whole heap'],
  positions: ['heapdemo::MainDialog', 'Show positions'],
  textbook: ['heapdemo::MainDialog', 'Textbook layout'],
  moreKinds: ['heapdemo::MainDialog', 'More heap kinds'],
  undo: ['heapdemo::LectureTools', 'Undo'],
  redo: ['heapdemo::LectureTools', 'Redo'],
  openScript: ['heapdemo::LectureTools', 'Open script…'],
  clear: ['heapdemo::LectureTools', 'Clear the heap'],
  picture: ['heapdemo::MainDialog', 'Heap picture'],
  kindsList: ['heapdemo::MainDialog', 'Heap kinds'],
};

export const name = (page, which) => text(...names[which], page.lang);
export const tabName = (page, kind) => text('HeapKind', kind.tabText, page.lang);

const exact = (value) => ({ name: value, exact: true });
export const button = (page, which) => page.getByRole('button', exact(name(page, which)));
export const field = (page, which) => page.getByLabel(name(page, which), { exact: true });
export const tab = (page, kind) => page.getByRole('tab', exact(tabName(page, kind)));
// Menu entries carry their key in their text ("Fit the whole heap F"): the name begins with
// the window's text.
export const menuItem = (page, which) =>
  page.getByRole('menuitem', { name: new RegExp(`^${escape(name(page, which))}`) })
    .or(page.getByRole('menuitemcheckbox', { name: new RegExp(`^${escape(name(page, which))}`) }));
const escape = (value) => value.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

export const status = (page) => page.locator('#status').textContent();
// show's lines; the line break that ends show's output is no text of the picture, and a <pre>
// may or may not end with it.
export const heapText = async (page) => (await page.locator('#heap-text').textContent()).replace(/\n$/, '');

// Opens the page's menu and picks an entry.
export async function chooseFromMenu(page, which) {
  await button(page, 'menu').click();
  await menuItem(page, which).first().click();
}

// Types into a field as a user does: the old text replaced.
export async function type(page, which, value) {
  const input = field(page, which);
  await input.fill('');
  if (value !== '') await input.pressSequentially(String(value));
}

// Opens a script through the menu's file picker, as a user does, and waits for the file to
// be read and run: the status line then says it was opened (up to a bad line, perhaps).
export async function openScript(page, script, fileName = 'lecture.heap') {
  const chooser = page.waitForEvent('filechooser');
  await chooseFromMenu(page, 'openScript');
  await (await chooser).setFiles({ name: fileName, mimeType: 'text/plain', buffer: Buffer.from(script) });
  if (page.lang === undefined) return;
  const opened = ['Script %1 opened', 'Script %1 opened up to a bad line']
    .map((source) => text('heapdemo::LectureTools', source, page.lang).replace('%1', fileName));
  await page.waitForFunction((texts) => texts.includes(document.getElementById('status').textContent), opened);
}

export const openedText = (page, fileName = 'lecture.heap') =>
  text('heapdemo::LectureTools', 'Script %1 opened', page.lang).replace('%1', fileName);

// Makes the further kinds' tabs shown when they are not.
export async function showMoreKinds(page, kinds) {
  if (await tab(page, kinds[4]).count() > 0) return;
  await chooseFromMenu(page, 'moreKinds');
  await tab(page, kinds[4]).waitFor();
}
