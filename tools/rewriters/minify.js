// Writes the page on stdin as html-minifier-terser minifies it, with the
// options a user takes who wants every byte off that a browser does not
// show: blanks collapsed, comments, optional tags, attribute quotes, blanks
// between attributes and redundant attributes removed, attributes sorted,
// references decoded, inline CSS and scripts minified. Left off are the
// options that change what a browser shows: removeEmptyElements (drops an
// empty table cell), collapseInlineTagWhitespace (drops a shown blank
// between inline tags) and minifyURLs (rewrites addresses).
// Comments go as the minifier's defaults take them, markers a site writes
// before its tables among them.
// It takes and gives pages in the code page as pages.js says.
'use strict';
const { minify } = require('html-minifier-terser');
const { decode, encode, serve } = require('./pages');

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

async function rewrite(page) {
  return encode(await minify(decode(page), options));
}

serve(rewrite);
