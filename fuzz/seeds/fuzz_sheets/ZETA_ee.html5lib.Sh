HTTP/1.0 200 OK
Content-Type: text/html
Content-Length: 2348

<meta charset=windows-1252><title>ZETA earnings estimates</title><body>
<h2>ZETA Earnings</h2>
<table width=100%>
<tr><td colspan=7><b>Earnings Growth</b></tr>
<tr><th><th>ZETA<th>Industry<th>Sector<th>S&amp;P 500<th>P/E (ttm)<th>PEG (5 yr)</tr>
<tr><td>Last Year<br>Current Year<br>Next Year<td>-11.11%<br>14.04%<br>39.85%<td>57.03%<br>14.34%<br>26.33%<td>52.96%<br>-16.42%<br>35.36%<td>24.95%<br>-15.76%<br>35.75%<td>27.80<br>30.50<br>11.32<td>2.42<br>1.91<br>0.43</tr>
</table>
<table width=100%>
<tr><td colspan=6><b>Earnings History</b></tr>
<tr><th><th>Dec 2022<th>Mar 2023<th>Jun 2023<th>Sep 2023<th>Dec 2023</tr>
<tr><td>EPS Est<br>EPS Actual<br>Difference<br>Surprise %<td>1.73<br>1.78<br>0.05<br>2.89%<td>2.74<br>3.01<br>0.27<br>9.85%<td>1.53<br>1.50<br>-0.03<br>-1.96%<td>0.88<br>1.04<br>0.16<br>18.18%<td>2.67<br>2.75<br>0.08<br>2.99%</tr>
</table>
<table width=100%>
<tr><td colspan=5><b>Earnings Estimates &amp; Recommendations</b></tr>
<tr><th><th>Current Qtr (Mar 2024)<th>Next Qtr (Jun 2024)<th>Current Year (Dec 2024)<th>Next Year (Dec 2025)</tr>
<tr><td>Earnings Estimates<br><table><tr><td>Avg. Estimate<tr><td>No. of Analysts<tr><td>Low Estimate<tr><td>High Estimate<tr><td>Year Ago EPS<tr><td>Growth Est.</table><td>0.13<br>7<br>0.12<br>0.16<br>0.14<br>-7.14%<td>1.07<br>11<br>1.03<br>1.14<br>0.82<br>30.48%<td>2.68<br>21<br>2.48<br>2.84<br>2.14<br>25.23%<td>2.64<br>9<br>2.52<br>2.84<br>2.50<br>5.60%</tr>
<tr><td>Consensus EPS Trend<table><tr><td>Current Estimate<tr><td>7 Days Ago<tr><td>30 Days Ago<tr><td>60 Days Ago<tr><td>90 Days Ago</table><td>0.13<br>0.15<br>0.13<br>0.11<br>0.13<td>1.07<br>1.07<br>1.05<br>1.06<br>1.07<td>2.68<br>2.76<br>2.68<br>2.60<br>2.56<td>2.64<br>2.56<br>2.48<br>2.40<br>2.32</tr>
</table>
<table border=1>
<tr><td>Recommendation Trends<td>Current Month<td>Last Month<td>Two Months Ago<td>Three Months Ago</tr>
<tr><td>Strong Buy<td>5<td>7<td>1<td>7</tr>
<tr><td>Buy<td>6<td>0<td>7<td>12</tr>
<tr><td>Hold<td>1<td>10<td>5<td>8</tr>
<tr><td>Underperform<td>12<td>5<td>12<td>3</tr>
<tr><td>Sell<td>0<td>5<td>12<td>9</tr>
</table>
<p>Estimates are the average of the analysts who cover ZETA. Figures are per share and in US dollars; a surprise is the difference between the reported and the expected result, as a share of the expected result. Past results are no promise of what is to come.</p>

