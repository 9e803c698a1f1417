// heapdemo-cli, the reference the page is compared with.
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { repoRoot } from './paths.mjs';

export function cliPath() {
  const file = process.env.HEAPDEMO_CLI ?? path.join(repoRoot, 'build/dev/src/cli/heapdemo-cli');
  if (!existsSync(file)) throw new Error(`${file} is missing: build the dev preset first`);
  return file;
}

// Runs script (standard input) in lang; out, err and the exit status.
export function runCli(script, lang) {
  const result = spawnSync(cliPath(), ['--lang', lang, '-'], {
    input: script,
    encoding: 'utf8',
    maxBuffer: 256 << 20,
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
  });
  if (result.error) throw result.error;
  return { status: result.status, out: result.stdout, err: result.stderr };
}

// The status lines a script prints, one for each of its command lines.
export function statusLines(script, lang) {
  const { status, out, err } = runCli(script, lang);
  if (status !== 0) throw new Error(`heapdemo-cli exited with ${status}: ${err}`);
  return out.split('\n').slice(0, -1);
}

// What show prints for the tab named by word after script, without its final line break.
export function showAfter(script, word, lang) {
  return showsAfter(script, [word], lang)[0];
}

// What show prints for each tab of words after script, in one run: each "tab" line prints
// the ready text alone on its line, which no show line is (a show line starts with a key).
export function showsAfter(script, words, lang) {
  const before = runCli(`${script}\n`, lang);
  const tail = words.map((word) => `tab ${word}\nshow\n`).join('');
  const after = runCli(`${script}\n${tail}`, lang);
  if (before.status !== 0 || after.status !== 0) throw new Error(`heapdemo-cli failed: ${after.err}`);
  if (!after.out.startsWith(before.out)) throw new Error('the shows changed the output before them');
  const ready = statusLines('tab binary\n', lang)[0];
  const parts = `\n${after.out.slice(before.out.length)}`.split(`\n${ready}\n`).slice(1);
  if (parts.length !== words.length) throw new Error(`expected ${words.length} shows, got ${parts.length}`);
  return parts.map((part) => part.replace(/\n$/, ''));
}

// The saved script of the seeded random demonstration that the C++ script tests replay.
export function randomDemonstration(seed) {
  const file = process.env.HEAPDEMO_RANDOM_SCRIPT ??
    path.join(repoRoot, 'build/dev/tests/cli/random_demonstration_script');
  const result = spawnSync(file, [String(seed)], { encoding: 'utf8', maxBuffer: 64 << 20 });
  if (result.error) throw result.error;
  if (result.status !== 0) throw new Error(result.stderr);
  return result.stdout;
}
