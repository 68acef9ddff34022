<html><head><title>IBM Annual Income Statement</title></head><body>
<h2><span>IBM</span> Annual Income Statement</h2>
<table border=1>
<tr><td><span>In</span> Millions of USD</td><td><span>FY2023</span></td><td><span>FY2022</span></td><td><span>FY2021</span></td><td><span>FY2020</span></td><td><span>FY2019</span></td></tr>
<tr><td><span>Revenue</span></td><td><span>91,764</span></td><td><span>81,108</span></td><td><span>27,628</span></td><td><span>91,755</span></td><td><span>97,656</span></td></tr>
<tr><td><span>Other</span> Revenue</td><td><span>1,359</span></td><td><span>618</span></td><td><span>1,365</span></td><td><span>140</span></td><td><span>857</span></td></tr>
<tr><td><span>Total</span> Revenue</td><td><span>93,123</span></td><td><span>81,726</span></td><td><span>28,993</span></td><td><span>91,895</span></td><td><span>98,513</span></td></tr>
<tr><td><span>Cost</span> of Revenue</td><td><span>41,905</span></td><td><span>37,593</span></td><td><span>13,046</span></td><td><span>37,676</span></td><td><span>56,152</span></td></tr>
<tr><td><span>Gross</span> Profit</td><td><span>51,218</span></td><td><span>44,133</span></td><td><span>15,947</span></td><td><span>54,219</span></td><td><span>42,361</span></td></tr>
<tr><td><span>Research</span> and Development</td><td><span>6,146</span></td><td><span>8,385</span></td><td><span>1,913</span></td><td><span>8,132</span></td><td><span>8,472</span></td></tr>
<tr><td><span>Selling,</span> General and Admin.</td><td><span>8,194</span></td><td><span>6,178</span></td><td><span>2,870</span></td><td><span>13,012</span></td><td><span>7,624</span></td></tr>
<tr><td><span>Operating</span> Income</td><td><span>36,878</span></td><td><span>29,570</span></td><td><span>11,164</span></td><td><span>33,075</span></td><td><span>26,265</span></td></tr>
<tr><td><span>Interest</span> Expense</td><td><span>52</span></td><td><span>359</span></td><td><span>215</span></td><td><span>156</span></td><td><span>99</span></td></tr>
<tr><td><span>Other</span> Income</td><td><span>88</span></td><td><span>176</span></td><td><span>208</span></td><td><span>28</span></td><td><span>114</span></td></tr>
<tr><td><span>Income</span> Before Tax</td><td><span>36,914</span></td><td><span>29,387</span></td><td><span>11,157</span></td><td><span>32,947</span></td><td><span>26,280</span></td></tr>
<tr><td><span>Income</span> Tax</td><td><span>7,751</span></td><td><span>6,171</span></td><td><span>2,342</span></td><td><span>6,918</span></td><td><span>5,518</span></td></tr>
<tr><td><span>Income</span> After Tax</td><td><span>29,163</span></td><td><span>23,216</span></td><td><span>8,815</span></td><td><span>26,029</span></td><td><span>20,762</span></td></tr>
<tr><td><span>Extraordinary</span> Items</td><td><span>145</span></td><td><span>66</span></td><td><span>83</span></td><td><span>19</span></td><td><span>71</span></td></tr>
<tr><td><span>Net</span> Income</td><td><span>29,308</span></td><td><span>23,282</span></td><td><span>8,898</span></td><td><span>26,048</span></td><td><span>20,833</span></td></tr>
<tr><td><span>Per</span> Share Data</td><td></td><td></td><td></td><td></td><td></td></tr>
<tr><td><span>EPS</span> from Continuing Operations</td><td><span>11.29</span></td><td><span>8.20</span></td><td><span>4.07</span></td><td><span>39.08</span></td><td><span>15.23</span></td></tr>
<tr><td><span>EPS</span> from Discontinued Operations</td><td><span>0.05</span></td><td><span>0.03</span></td><td><span>0.04</span></td><td><span>0.03</span></td><td><span>0.05</span></td></tr>
<tr><td><span>Basic</span> EPS</td><td><span>11.34</span></td><td><span>8.23</span></td><td><span>4.11</span></td><td><span>39.11</span></td><td><span>15.28</span></td></tr>
<tr><td><span>Diluted</span> Per Share Data</td><td></td><td></td><td></td><td></td><td></td></tr>
<tr><td><span>Diluted</span> EPS from Continuing Operations</td><td><span>10.96</span></td><td><span>7.97</span></td><td><span>3.95</span></td><td><span>37.99</span></td><td><span>14.79</span></td></tr>
<tr><td><span>Diluted</span> EPS from Discontinued Operations</td><td><span>0.05</span></td><td><span>0.02</span></td><td><span>0.04</span></td><td><span>0.03</span></td><td><span>0.05</span></td></tr>
<tr><td><span>Diluted</span> EPS</td><td><span>11.01</span></td><td><span>7.99</span></td><td><span>3.99</span></td><td><span>38.02</span></td><td><span>14.84</span></td></tr>
<tr><td><span>Dividends</span> per Share</td><td><span>2.72</span></td><td><span>2.05</span></td><td><span>0.45</span></td><td><span>7.03</span></td><td><span>5.50</span></td></tr>
</table>
</body></html>
