// The web archive scripts/package makes from the web build: named by the version, the deployable
// folder under site/ with HOSTING.md beside it and the AppStream screenshots, the version in the
// manifest and on the page, and the same bytes when made twice.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, describe, test } from 'node:test';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const VERSION = /^project\(stripemix VERSION ([0-9.]+) /m.exec(readFileSync(join(ROOT, 'CMakeLists.txt'), 'utf8'))[1];
const top = mkdtempSync(join(tmpdir(), 'stripemix-package-'));
after(() => rmSync(top, { recursive: true, force: true }));

const run = (cmd, args, opts = {}) => {
  const r = spawnSync(cmd, args, { encoding: 'utf8', maxBuffer: 1 << 26, ...opts });
  assert.equal(r.status, 0, `${cmd} ${args.join(' ')}\n${r.stdout}\n${r.stderr}`);
  return r.stdout;
};
const makeArchive = (out) => {
  run(join(ROOT, 'scripts/package'), ['--web', '--out', out], { env: { ...process.env, JOBS: process.env.JOBS ?? '4' } });
  return join(out, `stripemix-web-${VERSION}.tar.gz`);
};

describe('the web archive', () => {
  const archive = makeArchive(join(top, 'one'));
  const name = `stripemix-web-${VERSION}`;

  test('holds the deployable folder under site/, HOSTING.md and the screenshots, owned by root', () => {
    const listing = run('tar', ['-tvzf', archive]).trim().split('\n');
    const files = listing.map((line) => line.split(/\s+/).at(-1)).filter((f) => !f.endsWith('/'));
    for (const want of [`${name}/HOSTING.md`, `${name}/site/index.html`, `${name}/site/sw.js`, `${name}/site/manifest.webmanifest`, `${name}/site/LICENSES.txt`,
      `${name}/site/screenshots/level4.png`, `${name}/site/screenshots/menu.png`])
      assert.ok(files.includes(want), `${want} is missing from ${files.join(' ')}`);
    assert.ok(files.some((f) => new RegExp(`^${name}/site/stripemix\\.[0-9a-f]{12}\\.wasm$`).test(f)));
    assert.ok(files.every((f) => f.startsWith(`${name}/`)), 'everything in the one versioned folder');
    assert.ok(listing.every((line) => line.split(/\s+/)[1] === '0/0'), 'owned by root');
  });

  test('the manifest and the page say the version', () => {
    const out = join(top, 'unpacked');
    run('mkdir', ['-p', out]);
    run('tar', ['-xzf', archive, '-C', out]);
    const site = join(out, name, 'site');
    assert.equal(JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8')).version, VERSION);
    assert.match(readFileSync(join(site, 'index.html'), 'utf8'), new RegExp(`<span id="version">Stripemix ${VERSION.replaceAll('.', '\\.')}</span>`));
    assert.match(readFileSync(join(out, name, 'HOSTING.md'), 'utf8'), /Cache-Control: public, max-age=31536000, immutable/);
  });

  test('made again from the same build, it is the same bytes', () => {
    const again = makeArchive(join(top, 'two'));
    assert.deepEqual(readFileSync(again), readFileSync(archive));
  });
});
