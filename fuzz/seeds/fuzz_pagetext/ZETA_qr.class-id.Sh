<html class="k" id="e1"><head class="k" id="e2"><title class="k" id="e3">ZETA filings</title></head><body class="k" id="e4">
<h2 class="k" id="e5">ZETA filings</h2>
<table class="k" id="e6"><tr class="k" id="e7"><td class="k" id="e8">Sort By <b class="k" id="e9">Date</b></td></tr></table>
<table class="k" border=0 cellpadding=3 id="e10">
<tr class="k" id="e11"><td class="k" id="e12">Date</td><td class="k" id="e13">Filing</td><td class="k" id="e14">Description</td></tr>
<tr class="k" id="e15"><td class="k" id="e16">2024-12-21</td><td class="k" id="e17"><A class="k" HREF="?id=ZETA-1" id="e18">4</A></td><td class="k" id="e19">Change in ownership</td></tr>
<tr class="k" id="e20"><td class="k" id="e21">2024-11-06</td><td class="k" id="e22"><A class="k" HREF="?id=ZETA-2" id="e23">S-8</A></td><td class="k" id="e24">Securities for employee plans</td></tr>
<tr class="k" id="e25"><td class="k" id="e26">2024-10-25</td><td class="k" id="e27"><A class="k" HREF="?id=ZETA-3" id="e28">4</A></td><td class="k" id="e29">Change in ownership</td></tr>
<tr class="k" id="e30"><td class="k" id="e31">2024-08-18</td><td class="k" id="e32"><A class="k" HREF="?id=ZETA-4" id="e33">4</A></td><td class="k" id="e34">Change in ownership</td></tr>
<tr class="k" id="e35"><td class="k" id="e36">2024-08-15</td><td class="k" id="e37"><A class="k" HREF="?id=ZETA-5" id="e38">DEF 14A</A></td><td class="k" id="e39">Proxy statement</td></tr>
<tr class="k" id="e40"><td class="k" id="e41">2024-08-01</td><td class="k" id="e42"><A class="k" HREF="?id=ZETA-6" id="e43">8-K</A></td><td class="k" id="e44">Current report</td></tr>
<tr class="k" id="e45"><td class="k" id="e46">2024-07-02</td><td class="k" id="e47"><A class="k" HREF="?id=ZETA-7" id="e48">4</A></td><td class="k" id="e49">Change in ownership</td></tr>
<tr class="k" id="e50"><td class="k" id="e51">2024-07-01</td><td class="k" id="e52"><A class="k" HREF="?id=ZETA-8" id="e53">10-K</A></td><td class="k" id="e54">Annual report</td></tr>
<tr class="k" id="e55"><td class="k" id="e56">2024-06-25</td><td class="k" id="e57"><A class="k" HREF="?id=ZETA-9" id="e58">DEF 14A</A></td><td class="k" id="e59">Proxy statement</td></tr>
<tr class="k" id="e60"><td class="k" id="e61">2024-06-02</td><td class="k" id="e62"><A class="k" HREF="?id=ZETA-10" id="e63">10-Q</A></td><td class="k" id="e64">Quarterly report</td></tr>
<tr class="k" id="e65"><td class="k" id="e66">2024-05-14</td><td class="k" id="e67"><A class="k" HREF="?id=ZETA-11" id="e68">4</A></td><td class="k" id="e69">Change in ownership</td></tr>
<tr class="k" id="e70"><td class="k" id="e71">2024-04-07</td><td class="k" id="e72"><A class="k" HREF="?id=ZETA-12" id="e73">S-8</A></td><td class="k" id="e74">Securities for employee plans</td></tr>
<tr class="k" id="e75"><td class="k" id="e76">2024-03-24</td><td class="k" id="e77"><A class="k" HREF="?id=ZETA-13" id="e78">10-Q</A></td><td class="k" id="e79">Quarterly report</td></tr>
<tr class="k" id="e80"><td class="k" id="e81">2024-01-17</td><td class="k" id="e82"><A class="k" HREF="?id=ZETA-14" id="e83">DEF 14A</A></td><td class="k" id="e84">Proxy statement</td></tr>
</table>
</body></html>
