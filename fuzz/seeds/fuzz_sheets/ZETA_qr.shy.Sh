<html><head><title>ZETA fil&shy;ings</title></head><body>
<h2>ZETA fil&shy;ings</h2>
<table><tr><td>Sort By <b>Date</b></td></tr></table>
<table border=0 cellpadding=3>
<tr><td>Date</td><td>Fil&shy;ing</td><td>Des&shy;cription</td></tr>
<tr><td>2024-12-21</td><td><A HREF="/doc/zeta-1.txt" ALT="Full Filing">4</A></td><td>Cha&shy;nge in own&shy;ership</td></tr>
<tr><td>2024-11-06</td><td><A HREF="/doc/zeta-2.txt" ALT="Full Filing">S-8</A></td><td>Sec&shy;urities for emp&shy;loyee plans</td></tr>
<tr><td>2024-10-25</td><td><A HREF="/doc/zeta-3.txt" ALT="Full Filing">4</A></td><td>Cha&shy;nge in own&shy;ership</td></tr>
<tr><td>2024-08-18</td><td><A HREF="/doc/zeta-4.txt" ALT="Full Filing">4</A></td><td>Cha&shy;nge in own&shy;ership</td></tr>
<tr><td>2024-08-15</td><td><A HREF="/doc/zeta-5.txt" ALT="Full Filing">DEF 14A</A></td><td>Proxy sta&shy;tement</td></tr>
<tr><td>2024-08-01</td><td><A HREF="/doc/zeta-6.txt" ALT="Full Filing">8-K</A></td><td>Cur&shy;rent rep&shy;ort</td></tr>
<tr><td>2024-07-02</td><td><A HREF="/doc/zeta-7.txt" ALT="Full Filing">4</A></td><td>Cha&shy;nge in own&shy;ership</td></tr>
<tr><td>2024-07-01</td><td><A HREF="/doc/zeta-8.txt" ALT="Full Filing">10-K</A></td><td>Ann&shy;ual rep&shy;ort</td></tr>
<tr><td>2024-06-25</td><td><A HREF="/doc/zeta-9.txt" ALT="Full Filing">DEF 14A</A></td><td>Proxy sta&shy;tement</td></tr>
<tr><td>2024-06-02</td><td><A HREF="/doc/zeta-10.txt" ALT="Full Filing">10-Q</A></td><td>Qua&shy;rterly rep&shy;ort</td></tr>
<tr><td>2024-05-14</td><td><A HREF="/doc/zeta-11.txt" ALT="Full Filing">4</A></td><td>Cha&shy;nge in own&shy;ership</td></tr>
<tr><td>2024-04-07</td><td><A HREF="/doc/zeta-12.txt" ALT="Full Filing">S-8</A></td><td>Sec&shy;urities for emp&shy;loyee plans</td></tr>
<tr><td>2024-03-24</td><td><A HREF="/doc/zeta-13.txt" ALT="Full Filing">10-Q</A></td><td>Qua&shy;rterly rep&shy;ort</td></tr>
<tr><td>2024-01-17</td><td><A HREF="/doc/zeta-14.txt" ALT="Full Filing">DEF 14A</A></td><td>Proxy sta&shy;tement</td></tr>
</table>
</body></html>
