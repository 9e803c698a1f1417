// Debian's Chromium driven by playwright-core: no browser is ever downloaded.
import { existsSync } from 'node:fs';
import { chromium } from 'playwright-core';

// The browser binary itself: Debian's /usr/bin/chromium is a shell wrapper whose start-up
// checks are of no use under a driver, and which misreads some environments as root.
export function chromiumPath() {
  if (process.env.HEAPDEMO_CHROMIUM) return process.env.HEAPDEMO_CHROMIUM;
  for (const candidate of ['/usr/lib/chromium/chromium', '/usr/bin/chromium']) {
    if (existsSync(candidate)) return candidate;
  }
  throw new Error('Chromium is not installed: scripts/ensure-packages installs it');
}

// One headless browser; Chromium's sandbox refuses to start as root, which CI runs as.
export function launch() {
  const args = ['--disable-gpu', '--font-render-hinting=none'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args });
}
