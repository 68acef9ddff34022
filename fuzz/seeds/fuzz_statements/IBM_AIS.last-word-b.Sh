<html><head><title>IBM Annual Income Statement</title></head><body>
<h2>IBM Annual Income <b>Statement</b></h2>
<table border=1>
<tr><td>In Millions of <b>USD</b></td><td><b>FY2023</b></td><td><b>FY2022</b></td><td><b>FY2021</b></td><td><b>FY2020</b></td><td><b>FY2019</b></td></tr>
<tr><td><b>Revenue</b></td><td><b>91,764</b></td><td><b>81,108</b></td><td><b>27,628</b></td><td><b>91,755</b></td><td><b>97,656</b></td></tr>
<tr><td>Other <b>Revenue</b></td><td><b>1,359</b></td><td><b>618</b></td><td><b>1,365</b></td><td><b>140</b></td><td><b>857</b></td></tr>
<tr><td>Total <b>Revenue</b></td><td><b>93,123</b></td><td><b>81,726</b></td><td><b>28,993</b></td><td><b>91,895</b></td><td><b>98,513</b></td></tr>
<tr><td>Cost of <b>Revenue</b></td><td><b>41,905</b></td><td><b>37,593</b></td><td><b>13,046</b></td><td><b>37,676</b></td><td><b>56,152</b></td></tr>
<tr><td>Gross <b>Profit</b></td><td><b>51,218</b></td><td><b>44,133</b></td><td><b>15,947</b></td><td><b>54,219</b></td><td><b>42,361</b></td></tr>
<tr><td>Research and <b>Development</b></td><td><b>6,146</b></td><td><b>8,385</b></td><td><b>1,913</b></td><td><b>8,132</b></td><td><b>8,472</b></td></tr>
<tr><td>Selling, General and <b>Admin.</b></td><td><b>8,194</b></td><td><b>6,178</b></td><td><b>2,870</b></td><td><b>13,012</b></td><td><b>7,624</b></td></tr>
<tr><td>Operating <b>Income</b></td><td><b>36,878</b></td><td><b>29,570</b></td><td><b>11,164</b></td><td><b>33,075</b></td><td><b>26,265</b></td></tr>
<tr><td>Interest <b>Expense</b></td><td><b>52</b></td><td><b>359</b></td><td><b>215</b></td><td><b>156</b></td><td><b>99</b></td></tr>
<tr><td>Other <b>Income</b></td><td><b>88</b></td><td><b>176</b></td><td><b>208</b></td><td><b>28</b></td><td><b>114</b></td></tr>
<tr><td>Income Before <b>Tax</b></td><td><b>36,914</b></td><td><b>29,387</b></td><td><b>11,157</b></td><td><b>32,947</b></td><td><b>26,280</b></td></tr>
<tr><td>Income <b>Tax</b></td><td><b>7,751</b></td><td><b>6,171</b></td><td><b>2,342</b></td><td><b>6,918</b></td><td><b>5,518</b></td></tr>
<tr><td>Income After <b>Tax</b></td><td><b>29,163</b></td><td><b>23,216</b></td><td><b>8,815</b></td><td><b>26,029</b></td><td><b>20,762</b></td></tr>
<tr><td>Extraordinary <b>Items</b></td><td><b>145</b></td><td><b>66</b></td><td><b>83</b></td><td><b>19</b></td><td><b>71</b></td></tr>
<tr><td>Net <b>Income</b></td><td><b>29,308</b></td><td><b>23,282</b></td><td><b>8,898</b></td><td><b>26,048</b></td><td><b>20,833</b></td></tr>
<tr><td>Per Share <b>Data</b></td><td></td><td></td><td></td><td></td><td></td></tr>
<tr><td>EPS from Continuing <b>Operations</b></td><td><b>11.29</b></td><td><b>8.20</b></td><td><b>4.07</b></td><td><b>39.08</b></td><td><b>15.23</b></td></tr>
<tr><td>EPS from Discontinued <b>Operations</b></td><td><b>0.05</b></td><td><b>0.03</b></td><td><b>0.04</b></td><td><b>0.03</b></td><td><b>0.05</b></td></tr>
<tr><td>Basic <b>EPS</b></td><td><b>11.34</b></td><td><b>8.23</b></td><td><b>4.11</b></td><td><b>39.11</b></td><td><b>15.28</b></td></tr>
<tr><td>Diluted Per Share <b>Data</b></td><td></td><td></td><td></td><td></td><td></td></tr>
<tr><td>Diluted EPS from Continuing <b>Operations</b></td><td><b>10.96</b></td><td><b>7.97</b></td><td><b>3.95</b></td><td><b>37.99</b></td><td><b>14.79</b></td></tr>
<tr><td>Diluted EPS from Discontinued <b>Operations</b></td><td><b>0.05</b></td><td><b>0.02</b></td><td><b>0.04</b></td><td><b>0.03</b></td><td><b>0.05</b></td></tr>
<tr><td>Diluted <b>EPS</b></td><td><b>11.01</b></td><td><b>7.99</b></td><td><b>3.99</b></td><td><b>38.02</b></td><td><b>14.84</b></td></tr>
<tr><td>Dividends per <b>Share</b></td><td><b>2.72</b></td><td><b>2.05</b></td><td><b>0.45</b></td><td><b>7.03</b></td><td><b>5.50</b></td></tr>
</table>
</body></html>
