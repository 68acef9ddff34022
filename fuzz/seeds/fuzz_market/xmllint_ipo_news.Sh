<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN" "http://www.w3.org/TR/REC-html40/loose.dtd">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=UTF-8">
<title>IPO headlines</title>
</head>
<body>
<ul>
<li>
<a href="n/i/qqy.html">Meridian Media Inc. sets terms for its offering - Wire 6 - 13:54</a>
</li>
<li>
<a href="n/i/iop.html">Lumen Pharma Inc. sets terms for its offering - Wire 1 - 15:24</a>
</li>
<li>Beacon Media Inc. sets terms for its offering - Wire 7 - 10:37
</li>
<li>
<a href="n/i/apq.html" target="_blank">Delta Labs Inc. sets terms for its offering - Wire 7 - 15:14</a>
</li>
<li>
<a href="n/i/ayu.html">Ivory Networks Inc. sets terms for its offering - Wire 5 - 15:23</a>
</li>
<li>
<a href="n/i/nkq.html">Alpine Pharma Inc. sets terms for its offering - Wire 3 - 9:53</a>
</li>
<li>
<a href="n/i/bsx.html">Ember Materials Inc. sets terms for its offering - Wire 3 - 8:12</a>
</li>
<li>
<a href="n/i/lzv.html" target="_blank">Falcon Pharma Inc. sets terms for its offering - Wire 4 - 9:56</a>
</li>
</ul>
<!-- ................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................ -->
</body>
</html>
