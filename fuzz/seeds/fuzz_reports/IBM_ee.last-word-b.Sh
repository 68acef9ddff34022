HTTP/1.0 200 OK
Content-Type: text/html
Content-Length: 3916

<html><head><title>IBM earnings estimates</title></head><body>
<h2>IBM <b>Earnings</b></h2>
<table width=100%>
<tr><td colspan=7><b>Earnings <b>Growth</b></b></td></tr>
<tr><th></th><th><b>IBM</b></th><th><b>Industry</b></th><th><b>Sector</b></th><th>S&amp;P <b>500</b></th><th>P/E <b>(ttm)</b></th><th>PEG (5 <b>yr)</b></th></tr>
<tr><td>Last <b>Year</b><br>Current <b>Year</b><br>Next <b>Year</b></td><td><b>36.32%</b><br><b>11.08%</b><br><b>15.31%</b></td><td><b>33.53%</b><br><b>4.77%</b><br><b>8.12%</b></td><td><b>1.32%</b><br><b>20.39%</b><br><b>29.71%</b></td><td><b>24.07%</b><br><b>32.77%</b><br><b>39.74%</b></td><td><b>8.40</b><br><b>13.26</b><br><b>8.73</b></td><td><b>1.69</b><br><b>0.97</b><br><b>0.73</b></td></tr>
</table>
<table width=100%>
<tr><td colspan=6><b>Earnings <b>History</b></b></td></tr>
<tr><th></th><th>Dec <b>2022</b></th><th>Mar <b>2023</b></th><th>Jun <b>2023</b></th><th>Sep <b>2023</b></th><th>Dec <b>2023</b></th></tr>
<tr><td>EPS <b>Est</b><br>EPS <b>Actual</b><br><b>Difference</b><br>Surprise <b>%</b></td><td><b>1.95</b><br><b>1.94</b><br><b>-0.01</b><br><b>-0.51%</b></td><td><b>2.21</b><br><b>2.24</b><br><b>0.03</b><br><b>1.35%</b></td><td><b>1.75</b><br><b>1.88</b><br><b>0.13</b><br><b>7.42%</b></td><td><b>2.18</b><br><b>2.12</b><br><b>-0.06</b><br><b>-2.75%</b></td><td><b>2.10</b><br><b>2.12</b><br><b>0.02</b><br><b>0.95%</b></td></tr>
</table>
<table width=100%>
<tr><td colspan=5><b>Earnings Estimates &amp; <b>Recommendations</b></b></td></tr>
<tr><th></th><th>Current Qtr (Mar <b>2024)</b></th><th>Next Qtr (Jun <b>2024)</b></th><th>Current Year (Dec <b>2024)</b></th><th>Next Year (Dec <b>2025)</b></th></tr>
<tr><td>Earnings <b>Estimates</b><br><table><tr><td>Avg. <b>Estimate</b></td></tr><tr><td>No. of <b>Analysts</b></td></tr><tr><td>Low <b>Estimate</b></td></tr><tr><td>High <b>Estimate</b></td></tr><tr><td>Year Ago <b>EPS</b></td></tr><tr><td>Growth <b>Est.</b></td></tr></table></td><td><b>0.33</b><br><b>21</b><br><b>0.24</b><br><b>0.40</b><br><b>0.31</b><br><b>6.45%</b></td><td><b>0.49</b><br><b>24</b><br><b>0.47</b><br><b>0.55</b><br><b>0.46</b><br><b>6.52%</b></td><td><b>1.24</b><br><b>19</b><br><b>1.16</b><br><b>1.48</b><br><b>0.86</b><br><b>44.18%</b></td><td><b>3.88</b><br><b>21</b><br><b>3.60</b><br><b>4.16</b><br><b>3.02</b><br><b>28.47%</b></td></tr>
<tr><td>Consensus EPS <b>Trend</b><table><tr><td>Current <b>Estimate</b></td></tr><tr><td>7 Days <b>Ago</b></td></tr><tr><td>30 Days <b>Ago</b></td></tr><tr><td>60 Days <b>Ago</b></td></tr><tr><td>90 Days <b>Ago</b></td></tr></table></td><td><b>0.33</b><br><b>0.35</b><br><b>0.34</b><br><b>0.32</b><br><b>0.34</b></td><td><b>0.49</b><br><b>0.51</b><br><b>0.53</b><br><b>0.54</b><br><b>0.55</b></td><td><b>1.24</b><br><b>1.28</b><br><b>1.28</b><br><b>1.24</b><br><b>1.32</b></td><td><b>3.88</b><br><b>3.80</b><br><b>3.76</b><br><b>3.80</b><br><b>3.76</b></td></tr>
</table>
<table border=1>
<tr><td>Recommendation <b>Trends</b></td><td>Current <b>Month</b></td><td>Last <b>Month</b></td><td>Two Months <b>Ago</b></td><td>Three Months <b>Ago</b></td></tr>
<tr><td>Strong <b>Buy</b></td><td><b>1</b></td><td><b>8</b></td><td><b>2</b></td><td><b>11</b></td></tr>
<tr><td><b>Buy</b></td><td><b>12</b></td><td><b>6</b></td><td><b>1</b></td><td><b>12</b></td></tr>
<tr><td><b>Hold</b></td><td><b>1</b></td><td><b>9</b></td><td><b>8</b></td><td><b>0</b></td></tr>
<tr><td><b>Underperform</b></td><td><b>6</b></td><td><b>1</b></td><td><b>4</b></td><td><b>7</b></td></tr>
<tr><td><b>Sell</b></td><td><b>5</b></td><td><b>11</b></td><td><b>10</b></td><td><b>2</b></td></tr>
</table>
<p>Estimates are the average of the analysts who cover IBM. Figures are per share and in US dollars; a surprise is the difference between the reported and the expected result, as a share of the expected result. Past results are no promise of what is to <b>come.</b></p>
</body></html>
