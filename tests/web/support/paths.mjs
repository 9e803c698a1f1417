import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
// The built page; HEAPDEMO_WEB_ROOT points the tests at another folder (the harness's own
// fixture page does).
export const webRoot = process.env.HEAPDEMO_WEB_ROOT ?? path.join(repoRoot, 'build/web');
