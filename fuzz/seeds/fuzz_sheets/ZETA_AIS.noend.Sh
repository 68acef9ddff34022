<title>ZETA Annual Income Statement</title>
<h2>ZETA Annual Income Statement</h2>
<table border=1>
<tr><td>In Millions of USD<td>FY2023<td>FY2022<td>FY2021<td>FY2020<td>FY2019
<tr><td>Revenue<td>20,020<td>93,735<td>80,453<td>47,937<td>88,659
<tr><td>Other Revenue<td>797<td>458<td>1,255<td>285<td>829
<tr><td>Total Revenue<td>20,817<td>94,193<td>81,708<td>48,222<td>89,488
<tr><td>Cost of Revenue<td>9,367<td>41,444<td>36,768<td>20,735<td>51,903
<tr><td>Gross Profit<td>11,450<td>52,749<td>44,940<td>27,487<td>37,585
<tr><td>Research and Development<td>1,145<td>9,494<td>5,392<td>5,497<td>5,637
<tr><td>Selling, General and Admin.<td>1,832<td>7,912<td>6,291<td>5,497<td>5,261
<tr><td>Operating Income<td>8,473<td>35,343<td>33,257<td>16,493<td>26,687
<tr><td>Interest Expense<td>452<td>211<td>477<td>90<td>450
<tr><td>Other Income<td>61<td>145<td>66<td>224<td>120
<tr><td>Income Before Tax<td>8,082<td>35,277<td>32,846<td>16,627<td>26,357
<tr><td>Income Tax<td>1,697<td>7,408<td>6,897<td>3,491<td>5,534
<tr><td>Income After Tax<td>6,385<td>27,869<td>25,949<td>13,136<td>20,823
<tr><td>Extraordinary Items<td>89<td>9<td>139<td>157<td>32
<tr><td>Net Income<td>6,474<td>27,878<td>26,088<td>13,293<td>20,855
<tr><td>Per Share Data<td><td><td><td><td>
<tr><td>EPS from Continuing Operations<td>1.36<td>14.81<td>18.69<td>3.59<td>4.73
<tr><td>EPS from Discontinued Operations<td>0.02<td>0.01<td>0.10<td>0.04<td>0.01
<tr><td>Basic EPS<td>1.38<td>14.82<td>18.79<td>3.63<td>4.74
<tr><td>Diluted Per Share Data<td><td><td><td><td>
<tr><td>Diluted EPS from Continuing Operations<td>1.32<td>14.38<td>18.15<td>3.49<td>4.59
<tr><td>Diluted EPS from Discontinued Operations<td>0.02<td>0.01<td>0.10<td>0.04<td>0.01
<tr><td>Diluted EPS<td>1.34<td>14.39<td>18.25<td>3.53<td>4.60
<tr><td>Dividends per Share<td>0.34<td>4.59<td>4.69<td>0.43<td>0.61
</table>

