<html><head><title>ZETA Annual Balance Sheet</title></head><body>
<h2><span>ZETA</span> Annual Balance Sheet</h2>
<table border=1>
<tr><td><span>In</span> Millions of USD</td><td><span>FY2023</span></td><td><span>FY2022</span></td><td><span>FY2021</span></td><td><span>FY2020</span></td><td><span>FY2019</span></td></tr>
<tr><td><span>Assets</span></td><td></td></tr>
<tr><td><span>Cash</span> and Equivalents</td><td><span>5,218</span></td><td><span>3,770</span></td><td><span>3,591</span></td><td><span>6,059</span></td><td><span>18,795</span></td></tr>
<tr><td><span>Short</span> Term Investments</td><td><span>16,120</span></td><td><span>15,606</span></td><td><span>4,401</span></td><td><span>15,667</span></td><td><span>10,675</span></td></tr>
<tr><td><span>Receivables</span></td><td><span>9,743</span></td><td><span>2,510</span></td><td><span>17,798</span></td><td><span>864</span></td><td><span>7,892</span></td></tr>
<tr><td><span>Inventories</span></td><td><span>2,365</span></td><td><span>16,683</span></td><td><span>6,568</span></td><td><span>16,312</span></td><td><span>9,829</span></td></tr>
<tr><td><span>Other</span> Current Assets</td><td><span>17,026</span></td><td><span>14,186</span></td><td><span>19,033</span></td><td><span>13,082</span></td><td><span>6,117</span></td></tr>
<tr><td><span>Total</span> Current Assets</td><td><span>50,472</span></td><td><span>52,755</span></td><td><span>51,391</span></td><td><span>51,984</span></td><td><span>53,308</span></td></tr>
<tr><td><span>Property</span> and Equipment</td><td><span>23,580</span></td><td><span>20,670</span></td><td><span>25,809</span></td><td><span>25,373</span></td><td><span>15,997</span></td></tr>
<tr><td><span>Goodwill</span></td><td><span>28,533</span></td><td><span>5,150</span></td><td><span>25,903</span></td><td><span>705</span></td><td><span>22,042</span></td></tr>
<tr><td><span>Intangibles</span></td><td><span>18,428</span></td><td><span>21,929</span></td><td><span>22,412</span></td><td><span>7,096</span></td><td><span>16,764</span></td></tr>
<tr><td><span>Long</span> Term Investments</td><td><span>5,339</span></td><td><span>4,722</span></td><td><span>2,886</span></td><td><span>17,998</span></td><td><span>19,553</span></td></tr>
<tr><td><span>Deferred</span> Charges</td><td><span>24,392</span></td><td><span>13,617</span></td><td><span>14,292</span></td><td><span>16,042</span></td><td><span>12,227</span></td></tr>
<tr><td><span>Other</span> Assets</td><td><span>5,235</span></td><td><span>26,864</span></td><td><span>13,462</span></td><td><span>2,656</span></td><td><span>10,905</span></td></tr>
<tr><td><span>Total</span> Assets</td><td><span>155,979</span></td><td><span>145,707</span></td><td><span>156,155</span></td><td><span>121,854</span></td><td><span>150,796</span></td></tr>
<tr><td><span>Liabilities</span> &amp; Shareholder's Equity</td><td></td></tr>
<tr><td><span>Accounts</span> Payable</td><td><span>6,597</span></td><td><span>4,036</span></td><td><span>5,356</span></td><td><span>5,446</span></td><td><span>5,896</span></td></tr>
<tr><td><span>Short</span> Term Debt</td><td><span>7,549</span></td><td><span>3,730</span></td><td><span>3,310</span></td><td><span>5,544</span></td><td><span>3,875</span></td></tr>
<tr><td><span>Accrued</span> Expenses</td><td><span>7,237</span></td><td><span>6,396</span></td><td><span>6,730</span></td><td><span>5,995</span></td><td><span>5,850</span></td></tr>
<tr><td><span>Current</span> Portion of Long Term Debt</td><td><span>5,521</span></td><td><span>7,081</span></td><td><span>5,481</span></td><td><span>4,715</span></td><td><span>3,890</span></td></tr>
<tr><td><span>Income</span> Taxes Payable</td><td><span>3,213</span></td><td><span>6,207</span></td><td><span>5,278</span></td><td><span>5,446</span></td><td><span>3,046</span></td></tr>
<tr><td><span>Deferred</span> Revenue</td><td><span>6,738</span></td><td><span>5,464</span></td><td><span>7,339</span></td><td><span>5,702</span></td><td><span>3,196</span></td></tr>
<tr><td><span>Other</span> Current Liabilities</td><td><span>4,055</span></td><td><span>3,394</span></td><td><span>3,903</span></td><td><span>4,935</span></td><td><span>4,810</span></td></tr>
<tr><td><span>Total</span> Current Liabilities</td><td><span>40,910</span></td><td><span>36,308</span></td><td><span>37,397</span></td><td><span>37,783</span></td><td><span>30,563</span></td></tr>
<tr><td><span>Long</span> Term Debt</td><td><span>2,760</span></td><td><span>3,263</span></td><td><span>3,154</span></td><td><span>4,069</span></td><td><span>3,272</span></td></tr>
<tr><td><span>Deferred</span> Taxes</td><td><span>5,365</span></td><td><span>3,657</span></td><td><span>4,169</span></td><td><span>1,620</span></td><td><span>5,006</span></td></tr>
<tr><td><span>Minority</span> Interest</td><td><span>5,365</span></td><td><span>2,943</span></td><td><span>5,527</span></td><td><span>4,362</span></td><td><span>3,619</span></td></tr>
<tr><td><span>Pension</span> Obligations</td><td><span>5,599</span></td><td><span>4,254</span></td><td><span>6,043</span></td><td><span>1,718</span></td><td><span>5,006</span></td></tr>
<tr><td><span>Capital</span> Lease Obligations</td><td><span>3,384</span></td><td><span>1,806</span></td><td><span>4,013</span></td><td><span>3,472</span></td><td><span>2,473</span></td></tr>
<tr><td><span>Deferred</span> Compensation</td><td><span>2,698</span></td><td><span>5,012</span></td><td><span>5,356</span></td><td><span>1,230</span></td><td><span>3,935</span></td></tr>
<tr><td><span>Other</span> Long Term Liabilities</td><td><span>5,256</span></td><td><span>2,841</span></td><td><span>5,215</span></td><td><span>1,364</span></td><td><span>2,850</span></td></tr>
<tr><td><span>Total</span> Liabilities</td><td><span>71,337</span></td><td><span>60,084</span></td><td><span>70,874</span></td><td><span>55,618</span></td><td><span>56,724</span></td></tr>
<tr><td><span>Shareholders'</span> Equity</td><td></td></tr>
<tr><td><span>Preferred</span> Stock</td><td><span>209</span></td><td><span>282</span></td><td><span>15</span></td><td><span>446</span></td><td><span>306</span></td></tr>
<tr><td><span>Common</span> Stock</td><td><span>187</span></td><td><span>152</span></td><td><span>330</span></td><td><span>432</span></td><td><span>402</span></td></tr>
<tr><td><span>Paid</span> in Capital</td><td><span>20,314</span></td><td><span>20,549</span></td><td><span>9,380</span></td><td><span>9,273</span></td><td><span>26,340</span></td></tr>
<tr><td><span>Retained</span> Earnings</td><td><span>64,729</span></td><td><span>64,860</span></td><td><span>76,154</span></td><td><span>56,280</span></td><td><span>66,869</span></td></tr>
<tr><td><span>Repurchased</span> Stock</td><td><span>869</span></td><td><span>529</span></td><td><span>970</span></td><td><span>525</span></td><td><span>172</span></td></tr>
<tr><td><span>Other</span> Equity</td><td><span>72</span></td><td><span>309</span></td><td><span>372</span></td><td><span>330</span></td><td><span>327</span></td></tr>
<tr><td><span>Total</span> Shareholders' Equity</td><td><span>84,642</span></td><td><span>85,623</span></td><td><span>85,281</span></td><td><span>66,236</span></td><td><span>94,072</span></td></tr>
<tr><td><span>Total</span> Liabilities and Shareholders' Equity</td><td><span>155,979</span></td><td><span>145,707</span></td><td><span>156,155</span></td><td><span>121,854</span></td><td><span>150,796</span></td></tr>
<tr><td><span>Shares</span> Outstanding</td><td><span>2,222</span></td><td><span>1,826</span></td><td><span>4,567</span></td><td><span>1,846</span></td><td><span>3,345</span></td></tr>
</table>
</body></html>
