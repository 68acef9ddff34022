<title>ZETA filings</title>
<h2>ZETA filings</h2>
<table><tr><td>Sort By <b>Date</b></table>
<table border=0 cellpadding=3>
<tr><td>Date<td>Filing<td>Description
<tr><td>2024-12-21<td><A HREF="/doc/zeta-1.txt" ALT="Full Filing">4</A><td>Change in ownership
<tr><td>2024-11-06<td><A HREF="/doc/zeta-2.txt" ALT="Full Filing">S-8</A><td>Securities for employee plans
<tr><td>2024-10-25<td><A HREF="/doc/zeta-3.txt" ALT="Full Filing">4</A><td>Change in ownership
<tr><td>2024-08-18<td><A HREF="/doc/zeta-4.txt" ALT="Full Filing">4</A><td>Change in ownership
<tr><td>2024-08-15<td><A HREF="/doc/zeta-5.txt" ALT="Full Filing">DEF 14A</A><td>Proxy statement
<tr><td>2024-08-01<td><A HREF="/doc/zeta-6.txt" ALT="Full Filing">8-K</A><td>Current report
<tr><td>2024-07-02<td><A HREF="/doc/zeta-7.txt" ALT="Full Filing">4</A><td>Change in ownership
<tr><td>2024-07-01<td><A HREF="/doc/zeta-8.txt" ALT="Full Filing">10-K</A><td>Annual report
<tr><td>2024-06-25<td><A HREF="/doc/zeta-9.txt" ALT="Full Filing">DEF 14A</A><td>Proxy statement
<tr><td>2024-06-02<td><A HREF="/doc/zeta-10.txt" ALT="Full Filing">10-Q</A><td>Quarterly report
<tr><td>2024-05-14<td><A HREF="/doc/zeta-11.txt" ALT="Full Filing">4</A><td>Change in ownership
<tr><td>2024-04-07<td><A HREF="/doc/zeta-12.txt" ALT="Full Filing">S-8</A><td>Securities for employee plans
<tr><td>2024-03-24<td><A HREF="/doc/zeta-13.txt" ALT="Full Filing">10-Q</A><td>Quarterly report
<tr><td>2024-01-17<td><A HREF="/doc/zeta-14.txt" ALT="Full Filing">DEF 14A</A><td>Proxy statement
</table>

