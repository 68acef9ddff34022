HTTP/1.0 200 OK
Content-Type: text/html
Content-Length: 3882

<title>ZETA Insider Trades</title>
<table width=100%><tr><td><b>ZETA Insider Trades</b></table>
<table><tr><td>Summary<td>Last 6 months</table>
<table><tr><td>Net shares<td>537,832</table>
<table border=1 cellpadding=2>
<tr><th>Date<th>Insider<th>Transaction<th>Shares<th>Ownership<th>Price<th>Value
<tr><td>2024-11-19<td><a href="insider/zeta-1.html">Baker, Grace</a><td>Purchase<td>67,613<td>Direct<td>38.58<td>2,608,509
<tr><td>2024-10-08<td><a href="insider/zeta-2.html">Garcia, Anna</a><td>Gift<td>55,306<td>Indirect<td>121.07<td>6,695,897
<tr><td>2024-09-28<td><a href="insider/zeta-3.html">Ellis, Grace</a><td>Option Exercise<td>58,226<td>Indirect<td>21.11<td>1,229,150
<tr><td>2024-09-15<td><a href="insider/zeta-4.html">Ellis, Frank</a><td>Sale<td>72,158<td>Direct<td>185.79<td>13,406,234
<tr><td>2024-09-14<td><a href="insider/zeta-5.html">Adams, David</a><td>Sale<td>51,518<td>Direct<td>181.28<td>9,339,183
<tr><td>2024-09-12<td><a href="insider/zeta-6.html">Ellis, Anna</a><td>Purchase<td>16,990<td>Indirect<td>154.01<td>2,616,629
<tr><td>2024-08-23<td><a href="insider/zeta-7.html">Ellis, Frank</a><td>Sale<td>57,919<td>Indirect<td>93.40<td>5,409,634
<tr><td>2024-08-18<td><a href="insider/zeta-8.html">Hughes, Frank</a><td>Option Exercise<td>75,102<td>Direct<td>199.50<td>14,982,849
<tr><td>2024-08-13<td><a href="insider/zeta-9.html">Adams, David</a><td>Option Exercise<td>44,896<td>Direct<td>46.38<td>2,082,276
<tr><td>2024-08-01<td><a href="insider/zeta-10.html">Dawson, Elena</a><td>Purchase<td>8,336<td>Direct<td>169.54<td>1,413,285
<tr><td>2024-07-23<td><a href="insider/zeta-11.html">Carter, Frank</a><td>Option Exercise<td>29,204<td>Direct<td>74.85<td>2,185,919
<tr><td>2024-07-18<td><a href="insider/zeta-12.html">Hughes, Grace</a><td>Purchase<td>65,504<td>Direct<td>72.14<td>4,725,458
<tr><td>2024-07-15<td><a href="insider/zeta-13.html">Baker, Frank</a><td>Sale<td>3,593<td>Indirect<td>107.72<td>387,037
<tr><td>2024-07-11<td><a href="insider/zeta-14.html">Garcia, Henry</a><td>Sale<td>82,813<td>Direct<td>121.02<td>10,022,029
<tr><td>2024-06-01<td><a href="insider/zeta-15.html">Carter, Anna</a><td>Option Exercise<td>79,206<td>Direct<td>49.30<td>3,904,855
<tr><td>2024-05-13<td><a href="insider/zeta-16.html">Foster, Clara</a><td>Option Exercise<td>78,079<td>Indirect<td>49.67<td>3,878,183
<tr><td>2024-04-03<td><a href="insider/zeta-17.html">Garcia, Frank</a><td>Sale<td>78,248<td>Indirect<td>86.38<td>6,759,062
<tr><td>2024-02-15<td><a href="insider/zeta-18.html">Adams, Henry</a><td>Option Exercise<td>46,790<td>Direct<td>43.74<td>2,046,594
<tr><td>2024-02-09<td><a href="insider/zeta-19.html">Baker, Clara</a><td>Sale<td>62,549<td>Direct<td>185.28<td>11,589,078
<tr><td>2024-01-06<td><a href="insider/zeta-20.html">Hughes, Grace</a><td>Gift<td>33,085<td>Indirect<td>194.73<td>6,442,642
</table>
<p>Trades reported by officers, directors and owners of more than ten percent of the company's shares.

