HTTP/1.0 200 OK
Content-Type: text/html
Content-Length: 3926

<html><head><title>ZETA earnings estimates</title></head><body>
<h2>ZETA <b>Earnings</b></h2>
<table width=100%>
<tr><td colspan=7><b>Earnings <b>Growth</b></b></td></tr>
<tr><th></th><th><b>ZETA</b></th><th><b>Industry</b></th><th><b>Sector</b></th><th>S&amp;P <b>500</b></th><th>P/E <b>(ttm)</b></th><th>PEG (5 <b>yr)</b></th></tr>
<tr><td>Last <b>Year</b><br>Current <b>Year</b><br>Next <b>Year</b></td><td><b>-11.11%</b><br><b>14.04%</b><br><b>39.85%</b></td><td><b>57.03%</b><br><b>14.34%</b><br><b>26.33%</b></td><td><b>52.96%</b><br><b>-16.42%</b><br><b>35.36%</b></td><td><b>24.95%</b><br><b>-15.76%</b><br><b>35.75%</b></td><td><b>27.80</b><br><b>30.50</b><br><b>11.32</b></td><td><b>2.42</b><br><b>1.91</b><br><b>0.43</b></td></tr>
</table>
<table width=100%>
<tr><td colspan=6><b>Earnings <b>History</b></b></td></tr>
<tr><th></th><th>Dec <b>2022</b></th><th>Mar <b>2023</b></th><th>Jun <b>2023</b></th><th>Sep <b>2023</b></th><th>Dec <b>2023</b></th></tr>
<tr><td>EPS <b>Est</b><br>EPS <b>Actual</b><br><b>Difference</b><br>Surprise <b>%</b></td><td><b>1.73</b><br><b>1.78</b><br><b>0.05</b><br><b>2.89%</b></td><td><b>2.74</b><br><b>3.01</b><br><b>0.27</b><br><b>9.85%</b></td><td><b>1.53</b><br><b>1.50</b><br><b>-0.03</b><br><b>-1.96%</b></td><td><b>0.88</b><br><b>1.04</b><br><b>0.16</b><br><b>18.18%</b></td><td><b>2.67</b><br><b>2.75</b><br><b>0.08</b><br><b>2.99%</b></td></tr>
</table>
<table width=100%>
<tr><td colspan=5><b>Earnings Estimates &amp; <b>Recommendations</b></b></td></tr>
<tr><th></th><th>Current Qtr (Mar <b>2024)</b></th><th>Next Qtr (Jun <b>2024)</b></th><th>Current Year (Dec <b>2024)</b></th><th>Next Year (Dec <b>2025)</b></th></tr>
<tr><td>Earnings <b>Estimates</b><br><table><tr><td>Avg. <b>Estimate</b></td></tr><tr><td>No. of <b>Analysts</b></td></tr><tr><td>Low <b>Estimate</b></td></tr><tr><td>High <b>Estimate</b></td></tr><tr><td>Year Ago <b>EPS</b></td></tr><tr><td>Growth <b>Est.</b></td></tr></table></td><td><b>0.13</b><br><b>7</b><br><b>0.12</b><br><b>0.16</b><br><b>0.14</b><br><b>-7.14%</b></td><td><b>1.07</b><br><b>11</b><br><b>1.03</b><br><b>1.14</b><br><b>0.82</b><br><b>30.48%</b></td><td><b>2.68</b><br><b>21</b><br><b>2.48</b><br><b>2.84</b><br><b>2.14</b><br><b>25.23%</b></td><td><b>2.64</b><br><b>9</b><br><b>2.52</b><br><b>2.84</b><br><b>2.50</b><br><b>5.60%</b></td></tr>
<tr><td>Consensus EPS <b>Trend</b><table><tr><td>Current <b>Estimate</b></td></tr><tr><td>7 Days <b>Ago</b></td></tr><tr><td>30 Days <b>Ago</b></td></tr><tr><td>60 Days <b>Ago</b></td></tr><tr><td>90 Days <b>Ago</b></td></tr></table></td><td><b>0.13</b><br><b>0.15</b><br><b>0.13</b><br><b>0.11</b><br><b>0.13</b></td><td><b>1.07</b><br><b>1.07</b><br><b>1.05</b><br><b>1.06</b><br><b>1.07</b></td><td><b>2.68</b><br><b>2.76</b><br><b>2.68</b><br><b>2.60</b><br><b>2.56</b></td><td><b>2.64</b><br><b>2.56</b><br><b>2.48</b><br><b>2.40</b><br><b>2.32</b></td></tr>
</table>
<table border=1>
<tr><td>Recommendation <b>Trends</b></td><td>Current <b>Month</b></td><td>Last <b>Month</b></td><td>Two Months <b>Ago</b></td><td>Three Months <b>Ago</b></td></tr>
<tr><td>Strong <b>Buy</b></td><td><b>5</b></td><td><b>7</b></td><td><b>1</b></td><td><b>7</b></td></tr>
<tr><td><b>Buy</b></td><td><b>6</b></td><td><b>0</b></td><td><b>7</b></td><td><b>12</b></td></tr>
<tr><td><b>Hold</b></td><td><b>1</b></td><td><b>10</b></td><td><b>5</b></td><td><b>8</b></td></tr>
<tr><td><b>Underperform</b></td><td><b>12</b></td><td><b>5</b></td><td><b>12</b></td><td><b>3</b></td></tr>
<tr><td><b>Sell</b></td><td><b>0</b></td><td><b>5</b></td><td><b>12</b></td><td><b>9</b></td></tr>
</table>
<p>Estimates are the average of the analysts who cover ZETA. Figures are per share and in US dollars; a surprise is the difference between the reported and the expected result, as a share of the expected result. Past results are no promise of what is to <b>come.</b></p>
</body></html>
