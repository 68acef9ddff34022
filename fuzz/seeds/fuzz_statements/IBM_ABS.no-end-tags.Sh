<html><head><title>IBM Annual Balance Sheet</title><body>
<h2>IBM Annual Balance Sheet</h2>
<table border=1>
<tr><td>In Millions of USD<td>FY2023<td>FY2022<td>FY2021<td>FY2020<td>FY2019
<tr><td>Assets<td>
<tr><td>Cash and Equivalents<td>5,711<td>14,136<td>12,159<td>8,567<td>8,441
<tr><td>Short Term Investments<td>7,634<td>17,927<td>15,025<td>7,315<td>15,085
<tr><td>Receivables<td>18,734<td>3,619<td>3,273<td>15,262<td>14,151
<tr><td>Inventories<td>7,402<td>715<td>7,174<td>10,264<td>1,147
<tr><td>Other Current Assets<td>15,093<td>17,532<td>15,792<td>19,950<td>16,019
<tr><td>Total Current Assets<td>54,574<td>53,929<td>53,423<td>61,358<td>54,843
<tr><td>Property and Equipment<td>20,947<td>2,828<td>20,223<td>18,750<td>25,066
<tr><td>Goodwill<td>8,670<td>27,052<td>1,040<td>26,479<td>20,072
<tr><td>Intangibles<td>28,973<td>5,999<td>24,894<td>12,826<td>14,084
<tr><td>Long Term Investments<td>3,141<td>24,956<td>23,807<td>25,600<td>20,887
<tr><td>Deferred Charges<td>19,403<td>16,754<td>12,331<td>24,777<td>14,548
<tr><td>Other Assets<td>27,134<td>23,744<td>25,556<td>6,368<td>14,094
<tr><td>Total Assets<td>162,842<td>155,262<td>161,274<td>176,158<td>163,594
<tr><td>Liabilities &amp; Shareholder's Equity<td>
<tr><td>Accounts Payable<td>3,468<td>6,676<td>5,789<td>3,558<td>3,844
<tr><td>Short Term Debt<td>8,044<td>4,052<td>6,773<td>4,879<td>7,443
<tr><td>Accrued Expenses<td>4,673<td>7,142<td>3,854<td>3,576<td>3,337
<tr><td>Current Portion of Long Term Debt<td>4,413<td>5,061<td>6,596<td>3,840<td>5,087
<tr><td>Income Taxes Payable<td>5,096<td>4,347<td>3,289<td>6,059<td>3,468
<tr><td>Deferred Revenue<td>3,370<td>5,682<td>6,241<td>7,328<td>3,386
<tr><td>Other Current Liabilities<td>7,507<td>6,614<td>5,241<td>8,103<td>6,756
<tr><td>Total Current Liabilities<td>36,571<td>39,574<td>37,783<td>37,343<td>33,321
<tr><td>Long Term Debt<td>6,155<td>4,176<td>5,660<td>5,496<td>5,889
<tr><td>Deferred Taxes<td>4,152<td>2,530<td>3,935<td>1,761<td>4,580
<tr><td>Minority Interest<td>2,198<td>3,664<td>5,951<td>3,258<td>5,087
<tr><td>Pension Obligations<td>2,068<td>1,754<td>5,934<td>5,566<td>1,685
<tr><td>Capital Lease Obligations<td>5,406<td>2,220<td>6,386<td>3,998<td>3,615
<tr><td>Deferred Compensation<td>5,813<td>4,424<td>5,854<td>2,237<td>5,284
<tr><td>Other Long Term Liabilities<td>2,230<td>1,614<td>4,983<td>3,840<td>3,877
<tr><td>Total Liabilities<td>64,593<td>59,956<td>76,486<td>63,499<td>63,338
<tr><td>Shareholders' Equity<td>
<tr><td>Preferred Stock<td>282<td>34<td>63<td>179<td>385
<tr><td>Common Stock<td>814<td>782<td>294<td>365<td>763
<tr><td>Paid in Capital<td>28,492<td>24,779<td>11,022<td>30,417<td>24,061
<tr><td>Retained Earnings<td>69,964<td>70,009<td>73,774<td>82,130<td>76,836
<tr><td>Repurchased Stock<td>1,542<td>686<td>386<td>800<td>1,884
<tr><td>Other Equity<td>239<td>388<td>21<td>368<td>95
<tr><td>Total Shareholders' Equity<td>98,249<td>95,306<td>84,788<td>112,659<td>100,256
<tr><td>Total Liabilities and Shareholders' Equity<td>162,842<td>155,262<td>161,274<td>176,158<td>163,594
<tr><td>Shares Outstanding<td>1,893<td>3,161<td>695<td>3,620<td>1,263
</table>

