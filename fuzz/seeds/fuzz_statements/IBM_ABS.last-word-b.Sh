<html><head><title>IBM Annual Balance Sheet</title></head><body>
<h2>IBM Annual Balance <b>Sheet</b></h2>
<table border=1>
<tr><td>In Millions of <b>USD</b></td><td><b>FY2023</b></td><td><b>FY2022</b></td><td><b>FY2021</b></td><td><b>FY2020</b></td><td><b>FY2019</b></td></tr>
<tr><td><b>Assets</b></td><td></td></tr>
<tr><td>Cash and <b>Equivalents</b></td><td><b>5,711</b></td><td><b>14,136</b></td><td><b>12,159</b></td><td><b>8,567</b></td><td><b>8,441</b></td></tr>
<tr><td>Short Term <b>Investments</b></td><td><b>7,634</b></td><td><b>17,927</b></td><td><b>15,025</b></td><td><b>7,315</b></td><td><b>15,085</b></td></tr>
<tr><td><b>Receivables</b></td><td><b>18,734</b></td><td><b>3,619</b></td><td><b>3,273</b></td><td><b>15,262</b></td><td><b>14,151</b></td></tr>
<tr><td><b>Inventories</b></td><td><b>7,402</b></td><td><b>715</b></td><td><b>7,174</b></td><td><b>10,264</b></td><td><b>1,147</b></td></tr>
<tr><td>Other Current <b>Assets</b></td><td><b>15,093</b></td><td><b>17,532</b></td><td><b>15,792</b></td><td><b>19,950</b></td><td><b>16,019</b></td></tr>
<tr><td>Total Current <b>Assets</b></td><td><b>54,574</b></td><td><b>53,929</b></td><td><b>53,423</b></td><td><b>61,358</b></td><td><b>54,843</b></td></tr>
<tr><td>Property and <b>Equipment</b></td><td><b>20,947</b></td><td><b>2,828</b></td><td><b>20,223</b></td><td><b>18,750</b></td><td><b>25,066</b></td></tr>
<tr><td><b>Goodwill</b></td><td><b>8,670</b></td><td><b>27,052</b></td><td><b>1,040</b></td><td><b>26,479</b></td><td><b>20,072</b></td></tr>
<tr><td><b>Intangibles</b></td><td><b>28,973</b></td><td><b>5,999</b></td><td><b>24,894</b></td><td><b>12,826</b></td><td><b>14,084</b></td></tr>
<tr><td>Long Term <b>Investments</b></td><td><b>3,141</b></td><td><b>24,956</b></td><td><b>23,807</b></td><td><b>25,600</b></td><td><b>20,887</b></td></tr>
<tr><td>Deferred <b>Charges</b></td><td><b>19,403</b></td><td><b>16,754</b></td><td><b>12,331</b></td><td><b>24,777</b></td><td><b>14,548</b></td></tr>
<tr><td>Other <b>Assets</b></td><td><b>27,134</b></td><td><b>23,744</b></td><td><b>25,556</b></td><td><b>6,368</b></td><td><b>14,094</b></td></tr>
<tr><td>Total <b>Assets</b></td><td><b>162,842</b></td><td><b>155,262</b></td><td><b>161,274</b></td><td><b>176,158</b></td><td><b>163,594</b></td></tr>
<tr><td>Liabilities &amp; Shareholder's <b>Equity</b></td><td></td></tr>
<tr><td>Accounts <b>Payable</b></td><td><b>3,468</b></td><td><b>6,676</b></td><td><b>5,789</b></td><td><b>3,558</b></td><td><b>3,844</b></td></tr>
<tr><td>Short Term <b>Debt</b></td><td><b>8,044</b></td><td><b>4,052</b></td><td><b>6,773</b></td><td><b>4,879</b></td><td><b>7,443</b></td></tr>
<tr><td>Accrued <b>Expenses</b></td><td><b>4,673</b></td><td><b>7,142</b></td><td><b>3,854</b></td><td><b>3,576</b></td><td><b>3,337</b></td></tr>
<tr><td>Current Portion of Long Term <b>Debt</b></td><td><b>4,413</b></td><td><b>5,061</b></td><td><b>6,596</b></td><td><b>3,840</b></td><td><b>5,087</b></td></tr>
<tr><td>Income Taxes <b>Payable</b></td><td><b>5,096</b></td><td><b>4,347</b></td><td><b>3,289</b></td><td><b>6,059</b></td><td><b>3,468</b></td></tr>
<tr><td>Deferred <b>Revenue</b></td><td><b>3,370</b></td><td><b>5,682</b></td><td><b>6,241</b></td><td><b>7,328</b></td><td><b>3,386</b></td></tr>
<tr><td>Other Current <b>Liabilities</b></td><td><b>7,507</b></td><td><b>6,614</b></td><td><b>5,241</b></td><td><b>8,103</b></td><td><b>6,756</b></td></tr>
<tr><td>Total Current <b>Liabilities</b></td><td><b>36,571</b></td><td><b>39,574</b></td><td><b>37,783</b></td><td><b>37,343</b></td><td><b>33,321</b></td></tr>
<tr><td>Long Term <b>Debt</b></td><td><b>6,155</b></td><td><b>4,176</b></td><td><b>5,660</b></td><td><b>5,496</b></td><td><b>5,889</b></td></tr>
<tr><td>Deferred <b>Taxes</b></td><td><b>4,152</b></td><td><b>2,530</b></td><td><b>3,935</b></td><td><b>1,761</b></td><td><b>4,580</b></td></tr>
<tr><td>Minority <b>Interest</b></td><td><b>2,198</b></td><td><b>3,664</b></td><td><b>5,951</b></td><td><b>3,258</b></td><td><b>5,087</b></td></tr>
<tr><td>Pension <b>Obligations</b></td><td><b>2,068</b></td><td><b>1,754</b></td><td><b>5,934</b></td><td><b>5,566</b></td><td><b>1,685</b></td></tr>
<tr><td>Capital Lease <b>Obligations</b></td><td><b>5,406</b></td><td><b>2,220</b></td><td><b>6,386</b></td><td><b>3,998</b></td><td><b>3,615</b></td></tr>
<tr><td>Deferred <b>Compensation</b></td><td><b>5,813</b></td><td><b>4,424</b></td><td><b>5,854</b></td><td><b>2,237</b></td><td><b>5,284</b></td></tr>
<tr><td>Other Long Term <b>Liabilities</b></td><td><b>2,230</b></td><td><b>1,614</b></td><td><b>4,983</b></td><td><b>3,840</b></td><td><b>3,877</b></td></tr>
<tr><td>Total <b>Liabilities</b></td><td><b>64,593</b></td><td><b>59,956</b></td><td><b>76,486</b></td><td><b>63,499</b></td><td><b>63,338</b></td></tr>
<tr><td>Shareholders' <b>Equity</b></td><td></td></tr>
<tr><td>Preferred <b>Stock</b></td><td><b>282</b></td><td><b>34</b></td><td><b>63</b></td><td><b>179</b></td><td><b>385</b></td></tr>
<tr><td>Common <b>Stock</b></td><td><b>814</b></td><td><b>782</b></td><td><b>294</b></td><td><b>365</b></td><td><b>763</b></td></tr>
<tr><td>Paid in <b>Capital</b></td><td><b>28,492</b></td><td><b>24,779</b></td><td><b>11,022</b></td><td><b>30,417</b></td><td><b>24,061</b></td></tr>
<tr><td>Retained <b>Earnings</b></td><td><b>69,964</b></td><td><b>70,009</b></td><td><b>73,774</b></td><td><b>82,130</b></td><td><b>76,836</b></td></tr>
<tr><td>Repurchased <b>Stock</b></td><td><b>1,542</b></td><td><b>686</b></td><td><b>386</b></td><td><b>800</b></td><td><b>1,884</b></td></tr>
<tr><td>Other <b>Equity</b></td><td><b>239</b></td><td><b>388</b></td><td><b>21</b></td><td><b>368</b></td><td><b>95</b></td></tr>
<tr><td>Total Shareholders' <b>Equity</b></td><td><b>98,249</b></td><td><b>95,306</b></td><td><b>84,788</b></td><td><b>112,659</b></td><td><b>100,256</b></td></tr>
<tr><td>Total Liabilities and Shareholders' <b>Equity</b></td><td><b>162,842</b></td><td><b>155,262</b></td><td><b>161,274</b></td><td><b>176,158</b></td><td><b>163,594</b></td></tr>
<tr><td>Shares <b>Outstanding</b></td><td><b>1,893</b></td><td><b>3,161</b></td><td><b>695</b></td><td><b>3,620</b></td><td><b>1,263</b></td></tr>
</table>
</body></html>
