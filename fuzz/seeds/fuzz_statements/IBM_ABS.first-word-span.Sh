<html><head><title>IBM Annual Balance Sheet</title></head><body>
<h2><span>IBM</span> Annual Balance Sheet</h2>
<table border=1>
<tr><td><span>In</span> Millions of USD</td><td><span>FY2023</span></td><td><span>FY2022</span></td><td><span>FY2021</span></td><td><span>FY2020</span></td><td><span>FY2019</span></td></tr>
<tr><td><span>Assets</span></td><td></td></tr>
<tr><td><span>Cash</span> and Equivalents</td><td><span>5,711</span></td><td><span>14,136</span></td><td><span>12,159</span></td><td><span>8,567</span></td><td><span>8,441</span></td></tr>
<tr><td><span>Short</span> Term Investments</td><td><span>7,634</span></td><td><span>17,927</span></td><td><span>15,025</span></td><td><span>7,315</span></td><td><span>15,085</span></td></tr>
<tr><td><span>Receivables</span></td><td><span>18,734</span></td><td><span>3,619</span></td><td><span>3,273</span></td><td><span>15,262</span></td><td><span>14,151</span></td></tr>
<tr><td><span>Inventories</span></td><td><span>7,402</span></td><td><span>715</span></td><td><span>7,174</span></td><td><span>10,264</span></td><td><span>1,147</span></td></tr>
<tr><td><span>Other</span> Current Assets</td><td><span>15,093</span></td><td><span>17,532</span></td><td><span>15,792</span></td><td><span>19,950</span></td><td><span>16,019</span></td></tr>
<tr><td><span>Total</span> Current Assets</td><td><span>54,574</span></td><td><span>53,929</span></td><td><span>53,423</span></td><td><span>61,358</span></td><td><span>54,843</span></td></tr>
<tr><td><span>Property</span> and Equipment</td><td><span>20,947</span></td><td><span>2,828</span></td><td><span>20,223</span></td><td><span>18,750</span></td><td><span>25,066</span></td></tr>
<tr><td><span>Goodwill</span></td><td><span>8,670</span></td><td><span>27,052</span></td><td><span>1,040</span></td><td><span>26,479</span></td><td><span>20,072</span></td></tr>
<tr><td><span>Intangibles</span></td><td><span>28,973</span></td><td><span>5,999</span></td><td><span>24,894</span></td><td><span>12,826</span></td><td><span>14,084</span></td></tr>
<tr><td><span>Long</span> Term Investments</td><td><span>3,141</span></td><td><span>24,956</span></td><td><span>23,807</span></td><td><span>25,600</span></td><td><span>20,887</span></td></tr>
<tr><td><span>Deferred</span> Charges</td><td><span>19,403</span></td><td><span>16,754</span></td><td><span>12,331</span></td><td><span>24,777</span></td><td><span>14,548</span></td></tr>
<tr><td><span>Other</span> Assets</td><td><span>27,134</span></td><td><span>23,744</span></td><td><span>25,556</span></td><td><span>6,368</span></td><td><span>14,094</span></td></tr>
<tr><td><span>Total</span> Assets</td><td><span>162,842</span></td><td><span>155,262</span></td><td><span>161,274</span></td><td><span>176,158</span></td><td><span>163,594</span></td></tr>
<tr><td><span>Liabilities</span> &amp; Shareholder's Equity</td><td></td></tr>
<tr><td><span>Accounts</span> Payable</td><td><span>3,468</span></td><td><span>6,676</span></td><td><span>5,789</span></td><td><span>3,558</span></td><td><span>3,844</span></td></tr>
<tr><td><span>Short</span> Term Debt</td><td><span>8,044</span></td><td><span>4,052</span></td><td><span>6,773</span></td><td><span>4,879</span></td><td><span>7,443</span></td></tr>
<tr><td><span>Accrued</span> Expenses</td><td><span>4,673</span></td><td><span>7,142</span></td><td><span>3,854</span></td><td><span>3,576</span></td><td><span>3,337</span></td></tr>
<tr><td><span>Current</span> Portion of Long Term Debt</td><td><span>4,413</span></td><td><span>5,061</span></td><td><span>6,596</span></td><td><span>3,840</span></td><td><span>5,087</span></td></tr>
<tr><td><span>Income</span> Taxes Payable</td><td><span>5,096</span></td><td><span>4,347</span></td><td><span>3,289</span></td><td><span>6,059</span></td><td><span>3,468</span></td></tr>
<tr><td><span>Deferred</span> Revenue</td><td><span>3,370</span></td><td><span>5,682</span></td><td><span>6,241</span></td><td><span>7,328</span></td><td><span>3,386</span></td></tr>
<tr><td><span>Other</span> Current Liabilities</td><td><span>7,507</span></td><td><span>6,614</span></td><td><span>5,241</span></td><td><span>8,103</span></td><td><span>6,756</span></td></tr>
<tr><td><span>Total</span> Current Liabilities</td><td><span>36,571</span></td><td><span>39,574</span></td><td><span>37,783</span></td><td><span>37,343</span></td><td><span>33,321</span></td></tr>
<tr><td><span>Long</span> Term Debt</td><td><span>6,155</span></td><td><span>4,176</span></td><td><span>5,660</span></td><td><span>5,496</span></td><td><span>5,889</span></td></tr>
<tr><td><span>Deferred</span> Taxes</td><td><span>4,152</span></td><td><span>2,530</span></td><td><span>3,935</span></td><td><span>1,761</span></td><td><span>4,580</span></td></tr>
<tr><td><span>Minority</span> Interest</td><td><span>2,198</span></td><td><span>3,664</span></td><td><span>5,951</span></td><td><span>3,258</span></td><td><span>5,087</span></td></tr>
<tr><td><span>Pension</span> Obligations</td><td><span>2,068</span></td><td><span>1,754</span></td><td><span>5,934</span></td><td><span>5,566</span></td><td><span>1,685</span></td></tr>
<tr><td><span>Capital</span> Lease Obligations</td><td><span>5,406</span></td><td><span>2,220</span></td><td><span>6,386</span></td><td><span>3,998</span></td><td><span>3,615</span></td></tr>
<tr><td><span>Deferred</span> Compensation</td><td><span>5,813</span></td><td><span>4,424</span></td><td><span>5,854</span></td><td><span>2,237</span></td><td><span>5,284</span></td></tr>
<tr><td><span>Other</span> Long Term Liabilities</td><td><span>2,230</span></td><td><span>1,614</span></td><td><span>4,983</span></td><td><span>3,840</span></td><td><span>3,877</span></td></tr>
<tr><td><span>Total</span> Liabilities</td><td><span>64,593</span></td><td><span>59,956</span></td><td><span>76,486</span></td><td><span>63,499</span></td><td><span>63,338</span></td></tr>
<tr><td><span>Shareholders'</span> Equity</td><td></td></tr>
<tr><td><span>Preferred</span> Stock</td><td><span>282</span></td><td><span>34</span></td><td><span>63</span></td><td><span>179</span></td><td><span>385</span></td></tr>
<tr><td><span>Common</span> Stock</td><td><span>814</span></td><td><span>782</span></td><td><span>294</span></td><td><span>365</span></td><td><span>763</span></td></tr>
<tr><td><span>Paid</span> in Capital</td><td><span>28,492</span></td><td><span>24,779</span></td><td><span>11,022</span></td><td><span>30,417</span></td><td><span>24,061</span></td></tr>
<tr><td><span>Retained</span> Earnings</td><td><span>69,964</span></td><td><span>70,009</span></td><td><span>73,774</span></td><td><span>82,130</span></td><td><span>76,836</span></td></tr>
<tr><td><span>Repurchased</span> Stock</td><td><span>1,542</span></td><td><span>686</span></td><td><span>386</span></td><td><span>800</span></td><td><span>1,884</span></td></tr>
<tr><td><span>Other</span> Equity</td><td><span>239</span></td><td><span>388</span></td><td><span>21</span></td><td><span>368</span></td><td><span>95</span></td></tr>
<tr><td><span>Total</span> Shareholders' Equity</td><td><span>98,249</span></td><td><span>95,306</span></td><td><span>84,788</span></td><td><span>112,659</span></td><td><span>100,256</span></td></tr>
<tr><td><span>Total</span> Liabilities and Shareholders' Equity</td><td><span>162,842</span></td><td><span>155,262</span></td><td><span>161,274</span></td><td><span>176,158</span></td><td><span>163,594</span></td></tr>
<tr><td><span>Shares</span> Outstanding</td><td><span>1,893</span></td><td><span>3,161</span></td><td><span>695</span></td><td><span>3,620</span></td><td><span>1,263</span></td></tr>
</table>
</body></html>
