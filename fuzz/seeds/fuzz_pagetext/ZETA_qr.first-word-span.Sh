<html><head><title>ZETA filings</title></head><body>
<h2><span>ZETA</span> filings</h2>
<table><tr><td><span>Sort</span> By <b><span>Date</span></b></td></tr></table>
<table border=0 cellpadding=3>
<tr><td><span>Date</span></td><td><span>Filing</span></td><td><span>Description</span></td></tr>
<tr><td><span>2024-12-21</span></td><td><A HREF="?id=ZETA-1"><span>4</span></A></td><td><span>Change</span> in ownership</td></tr>
<tr><td><span>2024-11-06</span></td><td><A HREF="?id=ZETA-2"><span>S-8</span></A></td><td><span>Securities</span> for employee plans</td></tr>
<tr><td><span>2024-10-25</span></td><td><A HREF="?id=ZETA-3"><span>4</span></A></td><td><span>Change</span> in ownership</td></tr>
<tr><td><span>2024-08-18</span></td><td><A HREF="?id=ZETA-4"><span>4</span></A></td><td><span>Change</span> in ownership</td></tr>
<tr><td><span>2024-08-15</span></td><td><A HREF="?id=ZETA-5"><span>DEF</span> 14A</A></td><td><span>Proxy</span> statement</td></tr>
<tr><td><span>2024-08-01</span></td><td><A HREF="?id=ZETA-6"><span>8-K</span></A></td><td><span>Current</span> report</td></tr>
<tr><td><span>2024-07-02</span></td><td><A HREF="?id=ZETA-7"><span>4</span></A></td><td><span>Change</span> in ownership</td></tr>
<tr><td><span>2024-07-01</span></td><td><A HREF="?id=ZETA-8"><span>10-K</span></A></td><td><span>Annual</span> report</td></tr>
<tr><td><span>2024-06-25</span></td><td><A HREF="?id=ZETA-9"><span>DEF</span> 14A</A></td><td><span>Proxy</span> statement</td></tr>
<tr><td><span>2024-06-02</span></td><td><A HREF="?id=ZETA-10"><span>10-Q</span></A></td><td><span>Quarterly</span> report</td></tr>
<tr><td><span>2024-05-14</span></td><td><A HREF="?id=ZETA-11"><span>4</span></A></td><td><span>Change</span> in ownership</td></tr>
<tr><td><span>2024-04-07</span></td><td><A HREF="?id=ZETA-12"><span>S-8</span></A></td><td><span>Securities</span> for employee plans</td></tr>
<tr><td><span>2024-03-24</span></td><td><A HREF="?id=ZETA-13"><span>10-Q</span></A></td><td><span>Quarterly</span> report</td></tr>
<tr><td><span>2024-01-17</span></td><td><A HREF="?id=ZETA-14"><span>DEF</span> 14A</A></td><td><span>Proxy</span> statement</td></tr>
</table>
</body></html>
