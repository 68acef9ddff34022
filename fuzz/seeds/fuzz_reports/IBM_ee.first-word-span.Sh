HTTP/1.0 200 OK
Content-Type: text/html
Content-Length: 4828

<html><head><title>IBM earnings estimates</title></head><body>
<h2><span>IBM</span> Earnings</h2>
<table width=100%>
<tr><td colspan=7><b><span>Earnings</span> Growth</b></td></tr>
<tr><th></th><th><span>IBM</span></th><th><span>Industry</span></th><th><span>Sector</span></th><th><span>S&amp;P</span> 500</th><th><span>P/E</span> (ttm)</th><th><span>PEG</span> (5 yr)</th></tr>
<tr><td><span>Last</span> Year<br><span>Current</span> Year<br><span>Next</span> Year</td><td><span>36.32%</span><br><span>11.08%</span><br><span>15.31%</span></td><td><span>33.53%</span><br><span>4.77%</span><br><span>8.12%</span></td><td><span>1.32%</span><br><span>20.39%</span><br><span>29.71%</span></td><td><span>24.07%</span><br><span>32.77%</span><br><span>39.74%</span></td><td><span>8.40</span><br><span>13.26</span><br><span>8.73</span></td><td><span>1.69</span><br><span>0.97</span><br><span>0.73</span></td></tr>
</table>
<table width=100%>
<tr><td colspan=6><b><span>Earnings</span> History</b></td></tr>
<tr><th></th><th><span>Dec</span> 2022</th><th><span>Mar</span> 2023</th><th><span>Jun</span> 2023</th><th><span>Sep</span> 2023</th><th><span>Dec</span> 2023</th></tr>
<tr><td><span>EPS</span> Est<br><span>EPS</span> Actual<br><span>Difference</span><br><span>Surprise</span> %</td><td><span>1.95</span><br><span>1.94</span><br><span>-0.01</span><br><span>-0.51%</span></td><td><span>2.21</span><br><span>2.24</span><br><span>0.03</span><br><span>1.35%</span></td><td><span>1.75</span><br><span>1.88</span><br><span>0.13</span><br><span>7.42%</span></td><td><span>2.18</span><br><span>2.12</span><br><span>-0.06</span><br><span>-2.75%</span></td><td><span>2.10</span><br><span>2.12</span><br><span>0.02</span><br><span>0.95%</span></td></tr>
</table>
<table width=100%>
<tr><td colspan=5><b><span>Earnings</span> Estimates &amp; Recommendations</b></td></tr>
<tr><th></th><th><span>Current</span> Qtr (Mar 2024)</th><th><span>Next</span> Qtr (Jun 2024)</th><th><span>Current</span> Year (Dec 2024)</th><th><span>Next</span> Year (Dec 2025)</th></tr>
<tr><td><span>Earnings</span> Estimates<br><table><tr><td><span>Avg.</span> Estimate</td></tr><tr><td><span>No.</span> of Analysts</td></tr><tr><td><span>Low</span> Estimate</td></tr><tr><td><span>High</span> Estimate</td></tr><tr><td><span>Year</span> Ago EPS</td></tr><tr><td><span>Growth</span> Est.</td></tr></table></td><td><span>0.33</span><br><span>21</span><br><span>0.24</span><br><span>0.40</span><br><span>0.31</span><br><span>6.45%</span></td><td><span>0.49</span><br><span>24</span><br><span>0.47</span><br><span>0.55</span><br><span>0.46</span><br><span>6.52%</span></td><td><span>1.24</span><br><span>19</span><br><span>1.16</span><br><span>1.48</span><br><span>0.86</span><br><span>44.18%</span></td><td><span>3.88</span><br><span>21</span><br><span>3.60</span><br><span>4.16</span><br><span>3.02</span><br><span>28.47%</span></td></tr>
<tr><td><span>Consensus</span> EPS Trend<table><tr><td><span>Current</span> Estimate</td></tr><tr><td><span>7</span> Days Ago</td></tr><tr><td><span>30</span> Days Ago</td></tr><tr><td><span>60</span> Days Ago</td></tr><tr><td><span>90</span> Days Ago</td></tr></table></td><td><span>0.33</span><br><span>0.35</span><br><span>0.34</span><br><span>0.32</span><br><span>0.34</span></td><td><span>0.49</span><br><span>0.51</span><br><span>0.53</span><br><span>0.54</span><br><span>0.55</span></td><td><span>1.24</span><br><span>1.28</span><br><span>1.28</span><br><span>1.24</span><br><span>1.32</span></td><td><span>3.88</span><br><span>3.80</span><br><span>3.76</span><br><span>3.80</span><br><span>3.76</span></td></tr>
</table>
<table border=1>
<tr><td><span>Recommendation</span> Trends</td><td><span>Current</span> Month</td><td><span>Last</span> Month</td><td><span>Two</span> Months Ago</td><td><span>Three</span> Months Ago</td></tr>
<tr><td><span>Strong</span> Buy</td><td><span>1</span></td><td><span>8</span></td><td><span>2</span></td><td><span>11</span></td></tr>
<tr><td><span>Buy</span></td><td><span>12</span></td><td><span>6</span></td><td><span>1</span></td><td><span>12</span></td></tr>
<tr><td><span>Hold</span></td><td><span>1</span></td><td><span>9</span></td><td><span>8</span></td><td><span>0</span></td></tr>
<tr><td><span>Underperform</span></td><td><span>6</span></td><td><span>1</span></td><td><span>4</span></td><td><span>7</span></td></tr>
<tr><td><span>Sell</span></td><td><span>5</span></td><td><span>11</span></td><td><span>10</span></td><td><span>2</span></td></tr>
</table>
<p><span>Estimates</span> are the average of the analysts who cover IBM. Figures are per share and in US dollars; a surprise is the difference between the reported and the expected result, as a share of the expected result. Past results are no promise of what is to come.</p>
</body></html>
