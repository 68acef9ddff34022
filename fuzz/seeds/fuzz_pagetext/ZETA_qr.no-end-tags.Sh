<html><head><title>ZETA filings</title><body>
<h2>ZETA filings</h2>
<table><tr><td>Sort By <b>Date</b></table>
<table border=0 cellpadding=3>
<tr><td>Date<td>Filing<td>Description
<tr><td>2024-12-21<td><A HREF="?id=ZETA-1">4</A><td>Change in ownership
<tr><td>2024-11-06<td><A HREF="?id=ZETA-2">S-8</A><td>Securities for employee plans
<tr><td>2024-10-25<td><A HREF="?id=ZETA-3">4</A><td>Change in ownership
<tr><td>2024-08-18<td><A HREF="?id=ZETA-4">4</A><td>Change in ownership
<tr><td>2024-08-15<td><A HREF="?id=ZETA-5">DEF 14A</A><td>Proxy statement
<tr><td>2024-08-01<td><A HREF="?id=ZETA-6">8-K</A><td>Current report
<tr><td>2024-07-02<td><A HREF="?id=ZETA-7">4</A><td>Change in ownership
<tr><td>2024-07-01<td><A HREF="?id=ZETA-8">10-K</A><td>Annual report
<tr><td>2024-06-25<td><A HREF="?id=ZETA-9">DEF 14A</A><td>Proxy statement
<tr><td>2024-06-02<td><A HREF="?id=ZETA-10">10-Q</A><td>Quarterly report
<tr><td>2024-05-14<td><A HREF="?id=ZETA-11">4</A><td>Change in ownership
<tr><td>2024-04-07<td><A HREF="?id=ZETA-12">S-8</A><td>Securities for employee plans
<tr><td>2024-03-24<td><A HREF="?id=ZETA-13">10-Q</A><td>Quarterly report
<tr><td>2024-01-17<td><A HREF="?id=ZETA-14">DEF 14A</A><td>Proxy statement
</table>

