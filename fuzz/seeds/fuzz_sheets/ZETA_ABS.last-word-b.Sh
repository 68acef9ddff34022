<html><head><title>ZETA Annual Balance Sheet</title></head><body>
<h2>ZETA Annual Balance <b>Sheet</b></h2>
<table border=1>
<tr><td>In Millions of <b>USD</b></td><td><b>FY2023</b></td><td><b>FY2022</b></td><td><b>FY2021</b></td><td><b>FY2020</b></td><td><b>FY2019</b></td></tr>
<tr><td><b>Assets</b></td><td></td></tr>
<tr><td>Cash and <b>Equivalents</b></td><td><b>5,218</b></td><td><b>3,770</b></td><td><b>3,591</b></td><td><b>6,059</b></td><td><b>18,795</b></td></tr>
<tr><td>Short Term <b>Investments</b></td><td><b>16,120</b></td><td><b>15,606</b></td><td><b>4,401</b></td><td><b>15,667</b></td><td><b>10,675</b></td></tr>
<tr><td><b>Receivables</b></td><td><b>9,743</b></td><td><b>2,510</b></td><td><b>17,798</b></td><td><b>864</b></td><td><b>7,892</b></td></tr>
<tr><td><b>Inventories</b></td><td><b>2,365</b></td><td><b>16,683</b></td><td><b>6,568</b></td><td><b>16,312</b></td><td><b>9,829</b></td></tr>
<tr><td>Other Current <b>Assets</b></td><td><b>17,026</b></td><td><b>14,186</b></td><td><b>19,033</b></td><td><b>13,082</b></td><td><b>6,117</b></td></tr>
<tr><td>Total Current <b>Assets</b></td><td><b>50,472</b></td><td><b>52,755</b></td><td><b>51,391</b></td><td><b>51,984</b></td><td><b>53,308</b></td></tr>
<tr><td>Property and <b>Equipment</b></td><td><b>23,580</b></td><td><b>20,670</b></td><td><b>25,809</b></td><td><b>25,373</b></td><td><b>15,997</b></td></tr>
<tr><td><b>Goodwill</b></td><td><b>28,533</b></td><td><b>5,150</b></td><td><b>25,903</b></td><td><b>705</b></td><td><b>22,042</b></td></tr>
<tr><td><b>Intangibles</b></td><td><b>18,428</b></td><td><b>21,929</b></td><td><b>22,412</b></td><td><b>7,096</b></td><td><b>16,764</b></td></tr>
<tr><td>Long Term <b>Investments</b></td><td><b>5,339</b></td><td><b>4,722</b></td><td><b>2,886</b></td><td><b>17,998</b></td><td><b>19,553</b></td></tr>
<tr><td>Deferred <b>Charges</b></td><td><b>24,392</b></td><td><b>13,617</b></td><td><b>14,292</b></td><td><b>16,042</b></td><td><b>12,227</b></td></tr>
<tr><td>Other <b>Assets</b></td><td><b>5,235</b></td><td><b>26,864</b></td><td><b>13,462</b></td><td><b>2,656</b></td><td><b>10,905</b></td></tr>
<tr><td>Total <b>Assets</b></td><td><b>155,979</b></td><td><b>145,707</b></td><td><b>156,155</b></td><td><b>121,854</b></td><td><b>150,796</b></td></tr>
<tr><td>Liabilities &amp; Shareholder's <b>Equity</b></td><td></td></tr>
<tr><td>Accounts <b>Payable</b></td><td><b>6,597</b></td><td><b>4,036</b></td><td><b>5,356</b></td><td><b>5,446</b></td><td><b>5,896</b></td></tr>
<tr><td>Short Term <b>Debt</b></td><td><b>7,549</b></td><td><b>3,730</b></td><td><b>3,310</b></td><td><b>5,544</b></td><td><b>3,875</b></td></tr>
<tr><td>Accrued <b>Expenses</b></td><td><b>7,237</b></td><td><b>6,396</b></td><td><b>6,730</b></td><td><b>5,995</b></td><td><b>5,850</b></td></tr>
<tr><td>Current Portion of Long Term <b>Debt</b></td><td><b>5,521</b></td><td><b>7,081</b></td><td><b>5,481</b></td><td><b>4,715</b></td><td><b>3,890</b></td></tr>
<tr><td>Income Taxes <b>Payable</b></td><td><b>3,213</b></td><td><b>6,207</b></td><td><b>5,278</b></td><td><b>5,446</b></td><td><b>3,046</b></td></tr>
<tr><td>Deferred <b>Revenue</b></td><td><b>6,738</b></td><td><b>5,464</b></td><td><b>7,339</b></td><td><b>5,702</b></td><td><b>3,196</b></td></tr>
<tr><td>Other Current <b>Liabilities</b></td><td><b>4,055</b></td><td><b>3,394</b></td><td><b>3,903</b></td><td><b>4,935</b></td><td><b>4,810</b></td></tr>
<tr><td>Total Current <b>Liabilities</b></td><td><b>40,910</b></td><td><b>36,308</b></td><td><b>37,397</b></td><td><b>37,783</b></td><td><b>30,563</b></td></tr>
<tr><td>Long Term <b>Debt</b></td><td><b>2,760</b></td><td><b>3,263</b></td><td><b>3,154</b></td><td><b>4,069</b></td><td><b>3,272</b></td></tr>
<tr><td>Deferred <b>Taxes</b></td><td><b>5,365</b></td><td><b>3,657</b></td><td><b>4,169</b></td><td><b>1,620</b></td><td><b>5,006</b></td></tr>
<tr><td>Minority <b>Interest</b></td><td><b>5,365</b></td><td><b>2,943</b></td><td><b>5,527</b></td><td><b>4,362</b></td><td><b>3,619</b></td></tr>
<tr><td>Pension <b>Obligations</b></td><td><b>5,599</b></td><td><b>4,254</b></td><td><b>6,043</b></td><td><b>1,718</b></td><td><b>5,006</b></td></tr>
<tr><td>Capital Lease <b>Obligations</b></td><td><b>3,384</b></td><td><b>1,806</b></td><td><b>4,013</b></td><td><b>3,472</b></td><td><b>2,473</b></td></tr>
<tr><td>Deferred <b>Compensation</b></td><td><b>2,698</b></td><td><b>5,012</b></td><td><b>5,356</b></td><td><b>1,230</b></td><td><b>3,935</b></td></tr>
<tr><td>Other Long Term <b>Liabilities</b></td><td><b>5,256</b></td><td><b>2,841</b></td><td><b>5,215</b></td><td><b>1,364</b></td><td><b>2,850</b></td></tr>
<tr><td>Total <b>Liabilities</b></td><td><b>71,337</b></td><td><b>60,084</b></td><td><b>70,874</b></td><td><b>55,618</b></td><td><b>56,724</b></td></tr>
<tr><td>Shareholders' <b>Equity</b></td><td></td></tr>
<tr><td>Preferred <b>Stock</b></td><td><b>209</b></td><td><b>282</b></td><td><b>15</b></td><td><b>446</b></td><td><b>306</b></td></tr>
<tr><td>Common <b>Stock</b></td><td><b>187</b></td><td><b>152</b></td><td><b>330</b></td><td><b>432</b></td><td><b>402</b></td></tr>
<tr><td>Paid in <b>Capital</b></td><td><b>20,314</b></td><td><b>20,549</b></td><td><b>9,380</b></td><td><b>9,273</b></td><td><b>26,340</b></td></tr>
<tr><td>Retained <b>Earnings</b></td><td><b>64,729</b></td><td><b>64,860</b></td><td><b>76,154</b></td><td><b>56,280</b></td><td><b>66,869</b></td></tr>
<tr><td>Repurchased <b>Stock</b></td><td><b>869</b></td><td><b>529</b></td><td><b>970</b></td><td><b>525</b></td><td><b>172</b></td></tr>
<tr><td>Other <b>Equity</b></td><td><b>72</b></td><td><b>309</b></td><td><b>372</b></td><td><b>330</b></td><td><b>327</b></td></tr>
<tr><td>Total Shareholders' <b>Equity</b></td><td><b>84,642</b></td><td><b>85,623</b></td><td><b>85,281</b></td><td><b>66,236</b></td><td><b>94,072</b></td></tr>
<tr><td>Total Liabilities and Shareholders' <b>Equity</b></td><td><b>155,979</b></td><td><b>145,707</b></td><td><b>156,155</b></td><td><b>121,854</b></td><td><b>150,796</b></td></tr>
<tr><td>Shares <b>Outstanding</b></td><td><b>2,222</b></td><td><b>1,826</b></td><td><b>4,567</b></td><td><b>1,846</b></td><td><b>3,345</b></td></tr>
</table>
</body></html>
