// node web/compress.mjs FILE...: writes FILE.gz (gzip, level 9) and FILE.br (brotli, best)
// beside each file, at build time, for the server to send as they are.
import { readFileSync, renameSync, writeFileSync } from 'node:fs';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const files = process.argv.slice(2);
if (files.length === 0) {
  console.error('usage: node web/compress.mjs FILE...');
  process.exit(2);
}
for (const file of files) {
  const body = readFileSync(file);
  const made = {
    gz: gzipSync(body, { level: 9 }),
    br: brotliCompressSync(body, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: body.length },
    }),
  };
  for (const [suffix, data] of Object.entries(made)) {
    // Written whole, then renamed: the server never sees half a file.
    writeFileSync(`${file}.${suffix}.tmp`, data);
    renameSync(`${file}.${suffix}.tmp`, `${file}.${suffix}`);
  }
}
