<meta charset=windows-1252><title>ZETA filings</title><body>
<h2>ZETA filings</h2>
<table><tr><td>Sort By <b>Date</b></table>
<table border=0 cellpadding=3>
<tr><td>Date<td>Filing<td>Description</tr>
<tr><td>2024-12-21<td><a href="?id=ZETA-1">4</a><td>Change in ownership</tr>
<tr><td>2024-11-06<td><a href="?id=ZETA-2">S-8</a><td>Securities for employee plans</tr>
<tr><td>2024-10-25<td><a href="?id=ZETA-3">4</a><td>Change in ownership</tr>
<tr><td>2024-08-18<td><a href="?id=ZETA-4">4</a><td>Change in ownership</tr>
<tr><td>2024-08-15<td><a href="?id=ZETA-5">DEF 14A</a><td>Proxy statement</tr>
<tr><td>2024-08-01<td><a href="?id=ZETA-6">8-K</a><td>Current report</tr>
<tr><td>2024-07-02<td><a href="?id=ZETA-7">4</a><td>Change in ownership</tr>
<tr><td>2024-07-01<td><a href="?id=ZETA-8">10-K</a><td>Annual report</tr>
<tr><td>2024-06-25<td><a href="?id=ZETA-9">DEF 14A</a><td>Proxy statement</tr>
<tr><td>2024-06-02<td><a href="?id=ZETA-10">10-Q</a><td>Quarterly report</tr>
<tr><td>2024-05-14<td><a href="?id=ZETA-11">4</a><td>Change in ownership</tr>
<tr><td>2024-04-07<td><a href="?id=ZETA-12">S-8</a><td>Securities for employee plans</tr>
<tr><td>2024-03-24<td><a href="?id=ZETA-13">10-Q</a><td>Quarterly report</tr>
<tr><td>2024-01-17<td><a href="?id=ZETA-14">DEF 14A</a><td>Proxy statement</tr>
</table>

