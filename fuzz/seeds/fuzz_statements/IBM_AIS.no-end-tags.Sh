<html><head><title>IBM Annual Income Statement</title><body>
<h2>IBM Annual Income Statement</h2>
<table border=1>
<tr><td>In Millions of USD<td>FY2023<td>FY2022<td>FY2021<td>FY2020<td>FY2019
<tr><td>Revenue<td>91,764<td>81,108<td>27,628<td>91,755<td>97,656
<tr><td>Other Revenue<td>1,359<td>618<td>1,365<td>140<td>857
<tr><td>Total Revenue<td>93,123<td>81,726<td>28,993<td>91,895<td>98,513
<tr><td>Cost of Revenue<td>41,905<td>37,593<td>13,046<td>37,676<td>56,152
<tr><td>Gross Profit<td>51,218<td>44,133<td>15,947<td>54,219<td>42,361
<tr><td>Research and Development<td>6,146<td>8,385<td>1,913<td>8,132<td>8,472
<tr><td>Selling, General and Admin.<td>8,194<td>6,178<td>2,870<td>13,012<td>7,624
<tr><td>Operating Income<td>36,878<td>29,570<td>11,164<td>33,075<td>26,265
<tr><td>Interest Expense<td>52<td>359<td>215<td>156<td>99
<tr><td>Other Income<td>88<td>176<td>208<td>28<td>114
<tr><td>Income Before Tax<td>36,914<td>29,387<td>11,157<td>32,947<td>26,280
<tr><td>Income Tax<td>7,751<td>6,171<td>2,342<td>6,918<td>5,518
<tr><td>Income After Tax<td>29,163<td>23,216<td>8,815<td>26,029<td>20,762
<tr><td>Extraordinary Items<td>145<td>66<td>83<td>19<td>71
<tr><td>Net Income<td>29,308<td>23,282<td>8,898<td>26,048<td>20,833
<tr><td>Per Share Data<td><td><td><td><td>
<tr><td>EPS from Continuing Operations<td>11.29<td>8.20<td>4.07<td>39.08<td>15.23
<tr><td>EPS from Discontinued Operations<td>0.05<td>0.03<td>0.04<td>0.03<td>0.05
<tr><td>Basic EPS<td>11.34<td>8.23<td>4.11<td>39.11<td>15.28
<tr><td>Diluted Per Share Data<td><td><td><td><td>
<tr><td>Diluted EPS from Continuing Operations<td>10.96<td>7.97<td>3.95<td>37.99<td>14.79
<tr><td>Diluted EPS from Discontinued Operations<td>0.05<td>0.02<td>0.04<td>0.03<td>0.05
<tr><td>Diluted EPS<td>11.01<td>7.99<td>3.99<td>38.02<td>14.84
<tr><td>Dividends per Share<td>2.72<td>2.05<td>0.45<td>7.03<td>5.50
</table>

