<html><head><title>World markets</title></head><body>
<table>
<tr><th>Index<th>Country<th>Symbol
<tr><td colspan=8><b>Americas</b>
<tr><td>Merval<td>AR<td>^MERV<td>Jun 5<td>12,085.59<td>+31.20<td>+0.25%<td><a href="/q?s=^MERV&d=3m">Chart</a>, <a href="/n/MERV.html">News</a>
<tr><td>Bovespa<td>BR<td>^BOVE<td>Jun 2<td>16,381.61<td>-41.43<td>-0.25%<td><a href="/q?s=^BOVE&d=3m">Chart</a>, <a href="/n/BOVE.html">News</a>
<tr><td>IPC<td>MX<td>^IPC<td>Jun 9<td>15,622.80<td>+28.78<td>+0.18%<td><a href="/q?s=^IPC&d=3m">Chart</a>, <a href="/n/IPC.html">News</a>
<tr><td>S&amp;P/TSX<td>CA<td>^SAM<td>Jun 8<td>17,518.29<td>+8.35<td>+0.04%<td><a href="/q?s=^SAM&d=3m">Chart</a>, <a href="/n/SAM.html">News</a>
<tr><td>
<tr><td colspan=8><b>Asia</b>
<tr><td>Nikkei 225<td>JP<td>^NIKK<td>Jun 4<td>22,490.62<td>-32.82<td>-0.14%<td><a href="/q?s=^NIKK&d=3m">Chart</a>, <a href="/n/NIKK.html">News</a>
<tr><td>Hang Seng<td>HK<td>^HANG<td>Jun 5<td>21,963.22<td>+4.20<td>+0.01%<td><a href="/q?s=^HANG&d=3m">Chart</a>, <a href="/n/HANG.html">News</a>
<tr><td>All Ordinaries<td>AU<td>^ALL<td>Jun 9<td>1,566.87<td>+22.47<td>+1.43%<td><a href="/q?s=^ALL&d=3m">Chart</a>, <a href="/n/ALL.html">News</a>
<tr><td>
<tr><td colspan=8><b>Europe</b>
<tr><td>FTSE 100<td>GB<td>^FTSE<td>Jun 2<td>34,082.08<td>-16.28<td>-0.04%<td><a href="/q?s=^FTSE&d=3m">Chart</a>, <a href="/n/FTSE.html">News</a>
<tr><td>DAX<td>DE<td>^DAX<td>Jun 1<td>8,970.62<td>-11.47<td>-0.12%<td><a href="/q?s=^DAX&d=3m">Chart</a>, <a href="/n/DAX.html">News</a>
<tr><td>CAC 40<td>FR<td>^CAC<td>Jun 5<td>36,439.41<td>-34.81<td>-0.09%<td><a href="/q?s=^CAC&d=3m">Chart</a>, <a href="/n/CAC.html">News</a>
<tr><td>AEX<td>NL<td>^AEX<td>Jun 9<td>25,014.32<td>+37.14<td>+0.14%<td><a href="/q?s=^AEX&d=3m">Chart</a>, <a href="/n/AEX.html">News</a>
<tr><td>
<tr><td colspan=8><b>Africa</b>
<tr><td>JSE<td>ZA<td>^JSE<td>Jun 5<td>2,310.60<td>+42.49<td>+1.83%<td><a href="/q?s=^JSE&d=3m">Chart</a>, <a href="/n/JSE.html">News</a>
<tr><td>EGX 30<td>EG<td>^EGX<td>Jun 7<td>35,840.62<td>+36.95<td>+0.10%<td><a href="/q?s=^EGX&d=3m">Chart</a>, <a href="/n/EGX.html">News</a>
<tr><td>
</table>
<!-- ................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................ -->
</body></html>
