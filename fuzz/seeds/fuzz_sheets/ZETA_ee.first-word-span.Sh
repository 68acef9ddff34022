HTTP/1.0 200 OK
Content-Type: text/html
Content-Length: 4838

<html><head><title>ZETA earnings estimates</title></head><body>
<h2><span>ZETA</span> Earnings</h2>
<table width=100%>
<tr><td colspan=7><b><span>Earnings</span> Growth</b></td></tr>
<tr><th></th><th><span>ZETA</span></th><th><span>Industry</span></th><th><span>Sector</span></th><th><span>S&amp;P</span> 500</th><th><span>P/E</span> (ttm)</th><th><span>PEG</span> (5 yr)</th></tr>
<tr><td><span>Last</span> Year<br><span>Current</span> Year<br><span>Next</span> Year</td><td><span>-11.11%</span><br><span>14.04%</span><br><span>39.85%</span></td><td><span>57.03%</span><br><span>14.34%</span><br><span>26.33%</span></td><td><span>52.96%</span><br><span>-16.42%</span><br><span>35.36%</span></td><td><span>24.95%</span><br><span>-15.76%</span><br><span>35.75%</span></td><td><span>27.80</span><br><span>30.50</span><br><span>11.32</span></td><td><span>2.42</span><br><span>1.91</span><br><span>0.43</span></td></tr>
</table>
<table width=100%>
<tr><td colspan=6><b><span>Earnings</span> History</b></td></tr>
<tr><th></th><th><span>Dec</span> 2022</th><th><span>Mar</span> 2023</th><th><span>Jun</span> 2023</th><th><span>Sep</span> 2023</th><th><span>Dec</span> 2023</th></tr>
<tr><td><span>EPS</span> Est<br><span>EPS</span> Actual<br><span>Difference</span><br><span>Surprise</span> %</td><td><span>1.73</span><br><span>1.78</span><br><span>0.05</span><br><span>2.89%</span></td><td><span>2.74</span><br><span>3.01</span><br><span>0.27</span><br><span>9.85%</span></td><td><span>1.53</span><br><span>1.50</span><br><span>-0.03</span><br><span>-1.96%</span></td><td><span>0.88</span><br><span>1.04</span><br><span>0.16</span><br><span>18.18%</span></td><td><span>2.67</span><br><span>2.75</span><br><span>0.08</span><br><span>2.99%</span></td></tr>
</table>
<table width=100%>
<tr><td colspan=5><b><span>Earnings</span> Estimates &amp; Recommendations</b></td></tr>
<tr><th></th><th><span>Current</span> Qtr (Mar 2024)</th><th><span>Next</span> Qtr (Jun 2024)</th><th><span>Current</span> Year (Dec 2024)</th><th><span>Next</span> Year (Dec 2025)</th></tr>
<tr><td><span>Earnings</span> Estimates<br><table><tr><td><span>Avg.</span> Estimate</td></tr><tr><td><span>No.</span> of Analysts</td></tr><tr><td><span>Low</span> Estimate</td></tr><tr><td><span>High</span> Estimate</td></tr><tr><td><span>Year</span> Ago EPS</td></tr><tr><td><span>Growth</span> Est.</td></tr></table></td><td><span>0.13</span><br><span>7</span><br><span>0.12</span><br><span>0.16</span><br><span>0.14</span><br><span>-7.14%</span></td><td><span>1.07</span><br><span>11</span><br><span>1.03</span><br><span>1.14</span><br><span>0.82</span><br><span>30.48%</span></td><td><span>2.68</span><br><span>21</span><br><span>2.48</span><br><span>2.84</span><br><span>2.14</span><br><span>25.23%</span></td><td><span>2.64</span><br><span>9</span><br><span>2.52</span><br><span>2.84</span><br><span>2.50</span><br><span>5.60%</span></td></tr>
<tr><td><span>Consensus</span> EPS Trend<table><tr><td><span>Current</span> Estimate</td></tr><tr><td><span>7</span> Days Ago</td></tr><tr><td><span>30</span> Days Ago</td></tr><tr><td><span>60</span> Days Ago</td></tr><tr><td><span>90</span> Days Ago</td></tr></table></td><td><span>0.13</span><br><span>0.15</span><br><span>0.13</span><br><span>0.11</span><br><span>0.13</span></td><td><span>1.07</span><br><span>1.07</span><br><span>1.05</span><br><span>1.06</span><br><span>1.07</span></td><td><span>2.68</span><br><span>2.76</span><br><span>2.68</span><br><span>2.60</span><br><span>2.56</span></td><td><span>2.64</span><br><span>2.56</span><br><span>2.48</span><br><span>2.40</span><br><span>2.32</span></td></tr>
</table>
<table border=1>
<tr><td><span>Recommendation</span> Trends</td><td><span>Current</span> Month</td><td><span>Last</span> Month</td><td><span>Two</span> Months Ago</td><td><span>Three</span> Months Ago</td></tr>
<tr><td><span>Strong</span> Buy</td><td><span>5</span></td><td><span>7</span></td><td><span>1</span></td><td><span>7</span></td></tr>
<tr><td><span>Buy</span></td><td><span>6</span></td><td><span>0</span></td><td><span>7</span></td><td><span>12</span></td></tr>
<tr><td><span>Hold</span></td><td><span>1</span></td><td><span>10</span></td><td><span>5</span></td><td><span>8</span></td></tr>
<tr><td><span>Underperform</span></td><td><span>12</span></td><td><span>5</span></td><td><span>12</span></td><td><span>3</span></td></tr>
<tr><td><span>Sell</span></td><td><span>0</span></td><td><span>5</span></td><td><span>12</span></td><td><span>9</span></td></tr>
</table>
<p><span>Estimates</span> are the average of the analysts who cover ZETA. Figures are per share and in US dollars; a surprise is the difference between the reported and the expected result, as a share of the expected result. Past results are no promise of what is to come.</p>
</body></html>
