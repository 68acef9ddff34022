// Writes the page on stdin as a browser writes its DOM back (the outerHTML
// of the document, or a "save as" of the page as shown): parse5 builds the
// tree by the HTML5 algorithm a browser runs, every element it implies
// written out (html, head, body, tbody, each end tag the page left out), and
// serializes it by the HTML serialization algorithm: attributes always
// quoted, references written as characters except "&amp;", "&nbsp;", "&lt;"
// and "&gt;". It takes and gives pages as pages.js says.
'use strict';
const parse5 = require('parse5');
const { decode, encode, serve } = require('./pages');

serve((page) => encode(parse5.serialize(parse5.parse(decode(page)))));
