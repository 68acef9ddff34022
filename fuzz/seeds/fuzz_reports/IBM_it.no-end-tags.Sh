HTTP/1.0 200 OK
Content-Type: text/html
Content-Length: 2835

<html><head><title>IBM Insider Trades</title><body>
<table width=100%><tr><td><b>IBM Insider Trades</b></table>
<table><tr><td>Summary<td>Last 6 months</table>
<table><tr><td>Net shares<td>309,714</table>
<table border=1 cellpadding=2>
<tr><th>Date<th>Insider<th>Transaction<th>Shares<th>Ownership<th>Price<th>Value
<tr><td>2024-12-23<td><a href="insider/ibm-1.html">Foster, Grace</a><td>Sale<td>59,674<td>Indirect<td>65.98<td>3,937,290
<tr><td>2024-12-05<td><a href="insider/ibm-2.html">Baker, David</a><td>Option Exercise<td>54,343<td>Direct<td>160.76<td>8,736,180
<tr><td>2024-11-18<td><a href="insider/ibm-3.html">Garcia, Grace</a><td>Option Exercise<td>46,643<td>Direct<td>122.60<td>5,718,431
<tr><td>2024-10-05<td><a href="insider/ibm-4.html">Carter, Frank</a><td>Option Exercise<td>22,817<td>Direct<td>134.54<td>3,069,799
<tr><td>2024-09-28<td><a href="insider/ibm-5.html">Ellis, Grace</a><td>Option Exercise<td>53,720<td>Direct<td>83.81<td>4,502,273
<tr><td>2024-09-13<td><a href="insider/ibm-6.html">Foster, Henry</a><td>Gift<td>52,568<td>Direct<td>167.56<td>8,808,294
<tr><td>2024-09-10<td><a href="insider/ibm-7.html">Carter, Elena</a><td>Gift<td>62,664<td>Indirect<td>122.17<td>7,655,660
<tr><td>2024-07-16<td><a href="insider/ibm-8.html">Foster, Grace</a><td>Purchase<td>86,642<td>Direct<td>52.08<td>4,512,315
<tr><td>2024-07-07<td><a href="insider/ibm-9.html">Baker, Elena</a><td>Gift<td>29,127<td>Direct<td>44.25<td>1,288,869
<tr><td>2024-05-23<td><a href="insider/ibm-10.html">Baker, Henry</a><td>Gift<td>16,207<td>Indirect<td>120.66<td>1,955,536
<tr><td>2024-05-11<td><a href="insider/ibm-11.html">Hughes, Brian</a><td>Sale<td>5,389<td>Indirect<td>178.13<td>959,942
<tr><td>2024-05-01<td><a href="insider/ibm-12.html">Hughes, Frank</a><td>Option Exercise<td>31,238<td>Direct<td>175.06<td>5,468,524
<tr><td>2024-04-25<td><a href="insider/ibm-13.html">Baker, Frank</a><td>Purchase<td>75,076<td>Indirect<td>14.85<td>1,114,878
<tr><td>2024-04-06<td><a href="insider/ibm-14.html">Adams, Frank</a><td>Option Exercise<td>19,628<td>Indirect<td>140.87<td>2,764,996
<tr><td>2024-03-24<td><a href="insider/ibm-15.html">Baker, Anna</a><td>Gift<td>26,110<td>Direct<td>57.50<td>1,501,325
<tr><td>2024-02-24<td><a href="insider/ibm-16.html">Carter, Clara</a><td>Purchase<td>86,907<td>Direct<td>129.37<td>11,243,158
<tr><td>2024-02-17<td><a href="insider/ibm-17.html">Carter, Clara</a><td>Sale<td>89,218<td>Direct<td>106.30<td>9,483,873
<tr><td>2024-02-03<td><a href="insider/ibm-18.html">Garcia, Brian</a><td>Purchase<td>64,417<td>Direct<td>178.48<td>11,497,146
<tr><td>2024-01-17<td><a href="insider/ibm-19.html">Baker, David</a><td>Option Exercise<td>62,839<td>Direct<td>75.53<td>4,746,229
</table>
<p>Trades reported by officers, directors and owners of more than ten percent of the company's shares.

