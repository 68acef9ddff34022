HTTP/1.0 200 OK
Content-Type: text/html
Content-Length: 2267

<html><head><title>IBM earnings estimates</title><body>
<h2>IBM Earnings</h2>
<table width=100%>
<tr><td colspan=7><b>Earnings Growth</b>
<tr><th><th>IBM<th>Industry<th>Sector<th>S&amp;P 500<th>P/E (ttm)<th>PEG (5 yr)
<tr><td>Last Year<br>Current Year<br>Next Year<td>36.32%<br>11.08%<br>15.31%<td>33.53%<br>4.77%<br>8.12%<td>1.32%<br>20.39%<br>29.71%<td>24.07%<br>32.77%<br>39.74%<td>8.40<br>13.26<br>8.73<td>1.69<br>0.97<br>0.73
</table>
<table width=100%>
<tr><td colspan=6><b>Earnings History</b>
<tr><th><th>Dec 2022<th>Mar 2023<th>Jun 2023<th>Sep 2023<th>Dec 2023
<tr><td>EPS Est<br>EPS Actual<br>Difference<br>Surprise %<td>1.95<br>1.94<br>-0.01<br>-0.51%<td>2.21<br>2.24<br>0.03<br>1.35%<td>1.75<br>1.88<br>0.13<br>7.42%<td>2.18<br>2.12<br>-0.06<br>-2.75%<td>2.10<br>2.12<br>0.02<br>0.95%
</table>
<table width=100%>
<tr><td colspan=5><b>Earnings Estimates &amp; Recommendations</b>
<tr><th><th>Current Qtr (Mar 2024)<th>Next Qtr (Jun 2024)<th>Current Year (Dec 2024)<th>Next Year (Dec 2025)
<tr><td>Earnings Estimates<br><table><tr><td>Avg. Estimate<tr><td>No. of Analysts<tr><td>Low Estimate<tr><td>High Estimate<tr><td>Year Ago EPS<tr><td>Growth Est.</table><td>0.33<br>21<br>0.24<br>0.40<br>0.31<br>6.45%<td>0.49<br>24<br>0.47<br>0.55<br>0.46<br>6.52%<td>1.24<br>19<br>1.16<br>1.48<br>0.86<br>44.18%<td>3.88<br>21<br>3.60<br>4.16<br>3.02<br>28.47%
<tr><td>Consensus EPS Trend<table><tr><td>Current Estimate<tr><td>7 Days Ago<tr><td>30 Days Ago<tr><td>60 Days Ago<tr><td>90 Days Ago</table><td>0.33<br>0.35<br>0.34<br>0.32<br>0.34<td>0.49<br>0.51<br>0.53<br>0.54<br>0.55<td>1.24<br>1.28<br>1.28<br>1.24<br>1.32<td>3.88<br>3.80<br>3.76<br>3.80<br>3.76
</table>
<table border=1>
<tr><td>Recommendation Trends<td>Current Month<td>Last Month<td>Two Months Ago<td>Three Months Ago
<tr><td>Strong Buy<td>1<td>8<td>2<td>11
<tr><td>Buy<td>12<td>6<td>1<td>12
<tr><td>Hold<td>1<td>9<td>8<td>0
<tr><td>Underperform<td>6<td>1<td>4<td>7
<tr><td>Sell<td>5<td>11<td>10<td>2
</table>
<p>Estimates are the average of the analysts who cover IBM. Figures are per share and in US dollars; a surprise is the difference between the reported and the expected result, as a share of the expected result. Past results are no promise of what is to come.

