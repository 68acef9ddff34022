// Writes the page on stdin as html-minifier-terser minifies it, with the
// options a user takes who wants every byte off that a browser does not
// show: blanks collapsed, comments, optional tags, attribute quotes, blanks
// between attributes and redundant attributes removed, attributes sorted,
// references decoded, inline CSS and scripts minified. Left off are the
// options that change what a browser shows: removeEmptyElements (drops an
// empty table cell), collapseInlineTagWhitespace (drops a shown blank
// between inline tags) and minifyURLs (rewrites addresses).
// The pages are in the code page (Windows-1252); a character the code page
// lacks is written as a reference.
// With --pages it rewrites one page after another: each comes as
// "<length>\n<bytes>" and goes back as "ok <length>\n<bytes>", or as
// "error <length>\n<message>" (tests/common/PageRewrites.cpp).
'use strict';
const { minify } = require('html-minifier-terser');

const options = {
  collapseWhitespace: true,
  collapseBooleanAttributes: true,
  decodeEntities: true,
  minifyCSS: true,
  minifyJS: true,
  processConditionalComments: true,
  removeAttributeQuotes: true,
  removeComments: true,
  removeEmptyAttributes: true,
  removeOptionalTags: true,
  removeRedundantAttributes: true,
  removeScriptTypeAttributes: true,
  removeStyleLinkTypeAttributes: true,
  removeTagWhitespace: true,
  sortAttributes: true,
  sortClassName: true,
  useShortDoctype: true,
};

const decoder = new TextDecoder('windows-1252');
const byteOf = new Map();
for (let b = 0; b < 256; ++b) byteOf.set(decoder.decode(Uint8Array.of(b)), b);

function encode(text) {
  const out = [];
  for (const c of text) {
    const b = byteOf.get(c);
    if (b !== undefined) out.push(b);
    else for (const r of Buffer.from('&#' + c.codePointAt(0) + ';', 'ascii')) out.push(r);
  }
  return Buffer.from(out);
}

async function rewrite(page) {
  return encode(await minify(decoder.decode(page), options));
}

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
