<html><head><title>IBM Annual Income Statement</title><style>/* IBM Annual Income Statement In Millions of USD FY2023 FY2022 FY2021 FY2020 FY2019 Revenue 91,764 81,108 27,628 91,755 97,656 Other Revenue 1,359 618 1,365 140 857 Total Revenue 93,123 81,726 28,993 91,895 98,513 Cost of Revenue 41,905 37,593 13,046 37,676 56,152 Gross Profit 51,218 44,133 15,947 54,219 42,361 Research and Development 6,146 8,385 1,913 8,132 8,472 Selling, General and Admin. 8,194 6,178 2,870 13,012 7,624 Operating Income 36,878 29,570 11,164 33,075 26,265 Interest Expense 52 359 215 156 99 Other Income 88 176 208 28 114 Income Before Tax 36,914 29,387 11,157 32,947 26,280 Income Tax 7,751 6,171 2,342 6,918 5,518 Income After Tax 29,163 23,216 8,815 26,029 20,762 Extraordinary Items 145 66 83 19 71 Net Income 29,308 23,282 8,898 26,048 20,833 Per Share Data EPS from Continuing Operations 11.29 8.20 4.07 39.08 15.23 EPS from Discontinued Operations 0.05 0.03 0.04 0.03 0.05 Basic EPS 11.34 8.23 4.11 39.11 15.28 Diluted Per Share Data Diluted EPS from Continuing Operations 10.96 7.97 3.95 37.99 14.79 Diluted EPS from Discontinued Operations 0.05 0.02 0.04 0.03 0.05 Diluted EPS 11.01 7.99 3.99 38.02 14.84 Dividends per Share 2.72 2.05 0.45 7.03 5.50 */
.tw-unused::before { content: "IBM Annual Income Statement In Millions of USD FY2023 FY2022 FY2021 FY2020 FY2019 Revenue 91,764 81,108 27,628 91,755 97,656 Other Revenue 1,359 618 1,365 140 857 Total Revenue 93,123 81,726 28,993 91,895 98,513 Cost of Revenue 41,905 37,593 13,046 37,676 56,152 Gross Profit 51,218 44,133 15,947 54,219 42,361 Research and Development 6,146 8,385 1,913 8,132 8,472 Selling, General and Admin. 8,194 6,178 2,870 13,012 7,624 Operating Income 36,878 29,570 11,164 33,075 26,265 Interest Expense 52 359 215 156 99 Other Income 88 176 208 28 114 Income Before Tax 36,914 29,387 11,157 32,947 26,280 Income Tax 7,751 6,171 2,342 6,918 5,518 Income After Tax 29,163 23,216 8,815 26,029 20,762 Extraordinary Items 145 66 83 19 71 Net Income 29,308 23,282 8,898 26,048 20,833 Per Share Data EPS from Continuing Operations 11.29 8.20 4.07 39.08 15.23 EPS from Discontinued Operations 0.05 0.03 0.04 0.03 0.05 Basic EPS 11.34 8.23 4.11 39.11 15.28 Diluted Per Share Data Diluted EPS from Continuing Operations 10.96 7.97 3.95 37.99 14.79 Diluted EPS from Discontinued Operations 0.05 0.02 0.04 0.03 0.05 Diluted EPS 11.01 7.99 3.99 38.02 14.84 Dividends per Share 2.72 2.05 0.45 7.03 5.50" }</style></head><body>
<h2>IBM Annual Income Statement</h2>
<table border=1>
<tr><td>In Millions of USD</td><td>FY2023</td><td>FY2022</td><td>FY2021</td><td>FY2020</td><td>FY2019</td></tr>
<tr><td>Revenue</td><td>91,764</td><td>81,108</td><td>27,628</td><td>91,755</td><td>97,656</td></tr>
<tr><td>Other Revenue</td><td>1,359</td><td>618</td><td>1,365</td><td>140</td><td>857</td></tr>
<tr><td>Total Revenue</td><td>93,123</td><td>81,726</td><td>28,993</td><td>91,895</td><td>98,513</td></tr>
<tr><td>Cost of Revenue</td><td>41,905</td><td>37,593</td><td>13,046</td><td>37,676</td><td>56,152</td></tr>
<tr><td>Gross Profit</td><td>51,218</td><td>44,133</td><td>15,947</td><td>54,219</td><td>42,361</td></tr>
<tr><td>Research and Development</td><td>6,146</td><td>8,385</td><td>1,913</td><td>8,132</td><td>8,472</td></tr>
<tr><td>Selling, General and Admin.</td><td>8,194</td><td>6,178</td><td>2,870</td><td>13,012</td><td>7,624</td></tr>
<tr><td>Operating Income</td><td>36,878</td><td>29,570</td><td>11,164</td><td>33,075</td><td>26,265</td></tr>
<tr><td>Interest Expense</td><td>52</td><td>359</td><td>215</td><td>156</td><td>99</td></tr>
<tr><td>Other Income</td><td>88</td><td>176</td><td>208</td><td>28</td><td>114</td></tr>
<tr><td>Income Before Tax</td><td>36,914</td><td>29,387</td><td>11,157</td><td>32,947</td><td>26,280</td></tr>
<tr><td>Income Tax</td><td>7,751</td><td>6,171</td><td>2,342</td><td>6,918</td><td>5,518</td></tr>
<tr><td>Income After Tax</td><td>29,163</td><td>23,216</td><td>8,815</td><td>26,029</td><td>20,762</td></tr>
<tr><td>Extraordinary Items</td><td>145</td><td>66</td><td>83</td><td>19</td><td>71</td></tr>
<tr><td>Net Income</td><td>29,308</td><td>23,282</td><td>8,898</td><td>26,048</td><td>20,833</td></tr>
<tr><td>Per Share Data</td><td></td><td></td><td></td><td></td><td></td></tr>
<tr><td>EPS from Continuing Operations</td><td>11.29</td><td>8.20</td><td>4.07</td><td>39.08</td><td>15.23</td></tr>
<tr><td>EPS from Discontinued Operations</td><td>0.05</td><td>0.03</td><td>0.04</td><td>0.03</td><td>0.05</td></tr>
<tr><td>Basic EPS</td><td>11.34</td><td>8.23</td><td>4.11</td><td>39.11</td><td>15.28</td></tr>
<tr><td>Diluted Per Share Data</td><td></td><td></td><td></td><td></td><td></td></tr>
<tr><td>Diluted EPS from Continuing Operations</td><td>10.96</td><td>7.97</td><td>3.95</td><td>37.99</td><td>14.79</td></tr>
<tr><td>Diluted EPS from Discontinued Operations</td><td>0.05</td><td>0.02</td><td>0.04</td><td>0.03</td><td>0.05</td></tr>
<tr><td>Diluted EPS</td><td>11.01</td><td>7.99</td><td>3.99</td><td>38.02</td><td>14.84</td></tr>
<tr><td>Dividends per Share</td><td>2.72</td><td>2.05</td><td>0.45</td><td>7.03</td><td>5.50</td></tr>
</table>
</body></html>
