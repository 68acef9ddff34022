// What the Node page rewriters share: the code page the pages use
// (Windows-1252) both ways, and the way they take pages and give them back.
// With --pages a rewriter rewrites one page after another: each comes as
// "<length>\n<bytes>" and goes back as "ok <length>\n<bytes>", or as
// "error <length>\n<message>" (tests/common/PageRewrites.cpp). Without it
// it rewrites stdin to stdout once.
'use strict';

const decoder = new TextDecoder('windows-1252');
const byteOf = new Map();
for (let b = 0; b < 256; ++b) byteOf.set(decoder.decode(Uint8Array.of(b)), b);

// The page's characters.
function decode(page) {
  return decoder.decode(page);
}

// Back into the code page; a character it lacks is written as a reference.
function encode(text) {
  const out = [];
  for (const c of text) {
    const b = byteOf.get(c);
    if (b !== undefined) out.push(b);
    else for (const r of Buffer.from('&#' + c.codePointAt(0) + ';', 'ascii')) out.push(r);
  }
  return Buffer.from(out);
}

// rewrite: page bytes -> rewritten bytes (or a promise of them).
function serve(rewrite) {
  if (process.argv.slice(2).includes('--pages')) {
    let given = Buffer.alloc(0);
    let busy = false;
    const next = async () => {
      if (busy) return;
      busy = true;
      for (;;) {
        const newline = given.indexOf(10);
        if (newline < 0) break;
        const length = Number(given.subarray(0, newline).toString());
        if (given.length < newline + 1 + length) break;
        const page = given.subarray(newline + 1, newline + 1 + length);
        given = given.subarray(newline + 1 + length);
        let status = 'ok';
        let out;
        try {
          out = await rewrite(page);
        } catch (e) {
          status = 'error';
          out = Buffer.from(String(e));
        }
        process.stdout.write(Buffer.concat([Buffer.from(`${status} ${out.length}\n`), out]));
      }
      busy = false;
    };
    process.stdin.on('data', (c) => {
      given = Buffer.concat([given, c]);
      next();
    });
  } else {
    const chunks = [];
    process.stdin.on('data', (c) => chunks.push(c));
    process.stdin.on('end', async () => {
      try {
        process.stdout.write(await rewrite(Buffer.concat(chunks)));
      } catch (e) {
        process.stderr.write(String(e) + '\n');
        process.exitCode = 1;
      }
    });
  }
}

module.exports = { decode, encode, serve };
