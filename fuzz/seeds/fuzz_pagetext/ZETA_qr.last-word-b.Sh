<html><head><title>ZETA filings</title></head><body>
<h2>ZETA <b>filings</b></h2>
<table><tr><td>Sort <b>By</b> <b><b>Date</b></b></td></tr></table>
<table border=0 cellpadding=3>
<tr><td><b>Date</b></td><td><b>Filing</b></td><td><b>Description</b></td></tr>
<tr><td><b>2024-12-21</b></td><td><A HREF="?id=ZETA-1"><b>4</b></A></td><td>Change in <b>ownership</b></td></tr>
<tr><td><b>2024-11-06</b></td><td><A HREF="?id=ZETA-2"><b>S-8</b></A></td><td>Securities for employee <b>plans</b></td></tr>
<tr><td><b>2024-10-25</b></td><td><A HREF="?id=ZETA-3"><b>4</b></A></td><td>Change in <b>ownership</b></td></tr>
<tr><td><b>2024-08-18</b></td><td><A HREF="?id=ZETA-4"><b>4</b></A></td><td>Change in <b>ownership</b></td></tr>
<tr><td><b>2024-08-15</b></td><td><A HREF="?id=ZETA-5">DEF <b>14A</b></A></td><td>Proxy <b>statement</b></td></tr>
<tr><td><b>2024-08-01</b></td><td><A HREF="?id=ZETA-6"><b>8-K</b></A></td><td>Current <b>report</b></td></tr>
<tr><td><b>2024-07-02</b></td><td><A HREF="?id=ZETA-7"><b>4</b></A></td><td>Change in <b>ownership</b></td></tr>
<tr><td><b>2024-07-01</b></td><td><A HREF="?id=ZETA-8"><b>10-K</b></A></td><td>Annual <b>report</b></td></tr>
<tr><td><b>2024-06-25</b></td><td><A HREF="?id=ZETA-9">DEF <b>14A</b></A></td><td>Proxy <b>statement</b></td></tr>
<tr><td><b>2024-06-02</b></td><td><A HREF="?id=ZETA-10"><b>10-Q</b></A></td><td>Quarterly <b>report</b></td></tr>
<tr><td><b>2024-05-14</b></td><td><A HREF="?id=ZETA-11"><b>4</b></A></td><td>Change in <b>ownership</b></td></tr>
<tr><td><b>2024-04-07</b></td><td><A HREF="?id=ZETA-12"><b>S-8</b></A></td><td>Securities for employee <b>plans</b></td></tr>
<tr><td><b>2024-03-24</b></td><td><A HREF="?id=ZETA-13"><b>10-Q</b></A></td><td>Quarterly <b>report</b></td></tr>
<tr><td><b>2024-01-17</b></td><td><A HREF="?id=ZETA-14">DEF <b>14A</b></A></td><td>Proxy <b>statement</b></td></tr>
</table>
</body></html>
