// The window's texts in the page's language: English is the source text, Russian comes from
// the hand-kept catalog, so a renamed control fails here as it would for a screen reader.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { repoRoot } from './paths.mjs';

const entities = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&apos;': "'" };
const unescape = (text) => text.replace(/&(amp|lt|gt|quot|apos);/g, (e) => entities[e]);

let catalog;
function load() {
  if (catalog) return catalog;
  catalog = new Map();
  const ts = readFileSync(path.join(repoRoot, 'res/translations/heapdemo_ru.ts'), 'utf8');
  for (const context of ts.split('<context>').slice(1)) {
    const name = /<name>(.*?)<\/name>/.exec(context)[1];
    const messages = /<message[^>]*>[\s\S]*?<\/message>/g;
    for (const [message] of context.matchAll(messages)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message);
      const translation = /<translation[^>]*>([\s\S]*?)<\/translation>/.exec(message);
      if (!source || !translation || /type="(unfinished|obsolete|vanished)"/.test(message)) continue;
      const key = `${name}\u0000${unescape(source[1])}`;
      if (!catalog.has(key)) catalog.set(key, unescape(translation[1]));
    }
  }
  return catalog;
}

// source in lang ('en' or 'ru') as context translates it, the & of a mnemonic taken out.
export function text(context, source, lang) {
  let result = source;
  if (lang === 'ru') {
    result = load().get(`${context}\u0000${source}`);
    if (result === undefined) throw new Error(`no Russian text for "${source}" in ${context}`);
  }
  return result.replace(/&(.)/g, '$1');
}

// The tab words of heapdemo-cli and the tab texts, in tab order: the first four always shown,
// the rest behind "More heap kinds".
export const kinds = [
  ['binary', 'Binary'], ['dary', 'd-heaps'], ['binomial', 'Binomial'], ['fibonacci', 'Fibonacci'],
  ['lazy-fibonacci', 'Lazy Fibonacci'], ['pairing', 'Pairing'], ['skew', 'Skew'], ['leftist', 'Leftist'],
].map(([word, tabText]) => ({ word, tabText }));
