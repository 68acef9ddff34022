<!DOCTYPE html>
<html xmlns="http://www.w3.org/1999/xhtml">
<head>
<meta name="generator" content=
"HTML Tidy for HTML5 for Linux version 5.6.0" />
<title>IPO headlines</title>
</head>
<body>
<ul>
<li><a href="n/i/qqy.html">Meridian Media Inc. sets terms for its
offering - Wire 6 - 13:54</a></li>
<li><a href='n/i/iop.html'>Lumen Pharma Inc. sets terms for its
offering - Wire 1 - 15:24</a></li>
<li>Beacon Media Inc. sets terms for its offering - Wire 7 -
10:37</li>
<li><a href="n/i/apq.html" target="_blank">Delta Labs Inc. sets
terms for its offering - Wire 7 - 15:14</a></li>
<li><a href="n/i/ayu.html">Ivory Networks Inc. sets terms for its
offering - Wire 5 - 15:23</a></li>
<li><a href='n/i/nkq.html'>Alpine Pharma Inc. sets terms for its
offering - Wire 3 - 9:53</a></li>
<li><a href="n/i/bsx.html">Ember Materials Inc. sets terms for its
offering - Wire 3 - 8:12</a></li>
<li><a href="n/i/lzv.html" target="_blank">Falcon Pharma Inc. sets
terms for its offering - Wire 4 - 9:56</a></li>
</ul>
<!-- ................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................ -->
</body>
</html>
