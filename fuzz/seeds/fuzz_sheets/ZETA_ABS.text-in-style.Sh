<html><head><title>ZETA Annual Balance Sheet</title><style>/* ZETA Annual Balance Sheet In Millions of USD FY2023 FY2022 FY2021 FY2020 FY2019 Assets Cash and Equivalents 5,218 3,770 3,591 6,059 18,795 Short Term Investments 16,120 15,606 4,401 15,667 10,675 Receivables 9,743 2,510 17,798 864 7,892 Inventories 2,365 16,683 6,568 16,312 9,829 Other Current Assets 17,026 14,186 19,033 13,082 6,117 Total Current Assets 50,472 52,755 51,391 51,984 53,308 Property and Equipment 23,580 20,670 25,809 25,373 15,997 Goodwill 28,533 5,150 25,903 705 22,042 Intangibles 18,428 21,929 22,412 7,096 16,764 Long Term Investments 5,339 4,722 2,886 17,998 19,553 Deferred Charges 24,392 13,617 14,292 16,042 12,227 Other Assets 5,235 26,864 13,462 2,656 10,905 Total Assets 155,979 145,707 156,155 121,854 150,796 Liabilities & Shareholder's Equity Accounts Payable 6,597 4,036 5,356 5,446 5,896 Short Term Debt 7,549 3,730 3,310 5,544 3,875 Accrued Expenses 7,237 6,396 6,730 5,995 5,850 Current Portion of Long Term Debt 5,521 7,081 5,481 4,715 3,890 Income Taxes Payable 3,213 6,207 5,278 5,446 3,046 Deferred Revenue 6,738 5,464 7,339 5,702 3,196 Other Current Liabilities 4,055 3,394 3,903 4,935 4,810 Total Current Liabilities 40,910 36,308 37,397 37,783 30,563 Long Term Debt 2,760 3,263 3,154 4,069 3,272 Deferred Taxes 5,365 3,657 4,169 1,620 5,006 Minority Interest 5,365 2,943 5,527 4,362 3,619 Pension Obligations 5,599 4,254 6,043 1,718 5,006 Capital Lease Obligations 3,384 1,806 4,013 3,472 2,473 Deferred Compensation 2,698 5,012 5,356 1,230 3,935 Other Long Term Liabilities 5,256 2,841 5,215 1,364 2,850 Total Liabilities 71,337 60,084 70,874 55,618 56,724 Shareholders' Equity Preferred Stock 209 282 15 446 306 Common Stock 187 152 330 432 402 Paid in Capital 20,314 20,549 9,380 9,273 26,340 Retained Earnings 64,729 64,860 76,154 56,280 66,869 Repurchased Stock 869 529 970 525 172 Other Equity 72 309 372 330 327 Total Shareholders' Equity 84,642 85,623 85,281 66,236 94,072 Total Liabilities and Shareholders' Equity 155,979 145,707 156,155 121,854 150,796 Shares Outstanding 2,222 1,826 4,567 1,846 3,345 */
.tw-unused::before { content: "ZETA Annual Balance Sheet In Millions of USD FY2023 FY2022 FY2021 FY2020 FY2019 Assets Cash and Equivalents 5,218 3,770 3,591 6,059 18,795 Short Term Investments 16,120 15,606 4,401 15,667 10,675 Receivables 9,743 2,510 17,798 864 7,892 Inventories 2,365 16,683 6,568 16,312 9,829 Other Current Assets 17,026 14,186 19,033 13,082 6,117 Total Current Assets 50,472 52,755 51,391 51,984 53,308 Property and Equipment 23,580 20,670 25,809 25,373 15,997 Goodwill 28,533 5,150 25,903 705 22,042 Intangibles 18,428 21,929 22,412 7,096 16,764 Long Term Investments 5,339 4,722 2,886 17,998 19,553 Deferred Charges 24,392 13,617 14,292 16,042 12,227 Other Assets 5,235 26,864 13,462 2,656 10,905 Total Assets 155,979 145,707 156,155 121,854 150,796 Liabilities & Shareholder's Equity Accounts Payable 6,597 4,036 5,356 5,446 5,896 Short Term Debt 7,549 3,730 3,310 5,544 3,875 Accrued Expenses 7,237 6,396 6,730 5,995 5,850 Current Portion of Long Term Debt 5,521 7,081 5,481 4,715 3,890 Income Taxes Payable 3,213 6,207 5,278 5,446 3,046 Deferred Revenue 6,738 5,464 7,339 5,702 3,196 Other Current Liabilities 4,055 3,394 3,903 4,935 4,810 Total Current Liabilities 40,910 36,308 37,397 37,783 30,563 Long Term Debt 2,760 3,263 3,154 4,069 3,272 Deferred Taxes 5,365 3,657 4,169 1,620 5,006 Minority Interest 5,365 2,943 5,527 4,362 3,619 Pension Obligations 5,599 4,254 6,043 1,718 5,006 Capital Lease Obligations 3,384 1,806 4,013 3,472 2,473 Deferred Compensation 2,698 5,012 5,356 1,230 3,935 Other Long Term Liabilities 5,256 2,841 5,215 1,364 2,850 Total Liabilities 71,337 60,084 70,874 55,618 56,724 Shareholders' Equity Preferred Stock 209 282 15 446 306 Common Stock 187 152 330 432 402 Paid in Capital 20,314 20,549 9,380 9,273 26,340 Retained Earnings 64,729 64,860 76,154 56,280 66,869 Repurchased Stock 869 529 970 525 172 Other Equity 72 309 372 330 327 Total Shareholders' Equity 84,642 85,623 85,281 66,236 94,072 Total Liabilities and Shareholders' Equity 155,979 145,707 156,155 121,854 150,796 Shares Outstanding 2,222 1,826 4,567 1,846 3,345" }</style></head><body>
<h2>ZETA Annual Balance Sheet</h2>
<table border=1>
<tr><td>In Millions of USD</td><td>FY2023</td><td>FY2022</td><td>FY2021</td><td>FY2020</td><td>FY2019</td></tr>
<tr><td>Assets</td><td></td></tr>
<tr><td>Cash and Equivalents</td><td>5,218</td><td>3,770</td><td>3,591</td><td>6,059</td><td>18,795</td></tr>
<tr><td>Short Term Investments</td><td>16,120</td><td>15,606</td><td>4,401</td><td>15,667</td><td>10,675</td></tr>
<tr><td>Receivables</td><td>9,743</td><td>2,510</td><td>17,798</td><td>864</td><td>7,892</td></tr>
<tr><td>Inventories</td><td>2,365</td><td>16,683</td><td>6,568</td><td>16,312</td><td>9,829</td></tr>
<tr><td>Other Current Assets</td><td>17,026</td><td>14,186</td><td>19,033</td><td>13,082</td><td>6,117</td></tr>
<tr><td>Total Current Assets</td><td>50,472</td><td>52,755</td><td>51,391</td><td>51,984</td><td>53,308</td></tr>
<tr><td>Property and Equipment</td><td>23,580</td><td>20,670</td><td>25,809</td><td>25,373</td><td>15,997</td></tr>
<tr><td>Goodwill</td><td>28,533</td><td>5,150</td><td>25,903</td><td>705</td><td>22,042</td></tr>
<tr><td>Intangibles</td><td>18,428</td><td>21,929</td><td>22,412</td><td>7,096</td><td>16,764</td></tr>
<tr><td>Long Term Investments</td><td>5,339</td><td>4,722</td><td>2,886</td><td>17,998</td><td>19,553</td></tr>
<tr><td>Deferred Charges</td><td>24,392</td><td>13,617</td><td>14,292</td><td>16,042</td><td>12,227</td></tr>
<tr><td>Other Assets</td><td>5,235</td><td>26,864</td><td>13,462</td><td>2,656</td><td>10,905</td></tr>
<tr><td>Total Assets</td><td>155,979</td><td>145,707</td><td>156,155</td><td>121,854</td><td>150,796</td></tr>
<tr><td>Liabilities &amp; Shareholder's Equity</td><td></td></tr>
<tr><td>Accounts Payable</td><td>6,597</td><td>4,036</td><td>5,356</td><td>5,446</td><td>5,896</td></tr>
<tr><td>Short Term Debt</td><td>7,549</td><td>3,730</td><td>3,310</td><td>5,544</td><td>3,875</td></tr>
<tr><td>Accrued Expenses</td><td>7,237</td><td>6,396</td><td>6,730</td><td>5,995</td><td>5,850</td></tr>
<tr><td>Current Portion of Long Term Debt</td><td>5,521</td><td>7,081</td><td>5,481</td><td>4,715</td><td>3,890</td></tr>
<tr><td>Income Taxes Payable</td><td>3,213</td><td>6,207</td><td>5,278</td><td>5,446</td><td>3,046</td></tr>
<tr><td>Deferred Revenue</td><td>6,738</td><td>5,464</td><td>7,339</td><td>5,702</td><td>3,196</td></tr>
<tr><td>Other Current Liabilities</td><td>4,055</td><td>3,394</td><td>3,903</td><td>4,935</td><td>4,810</td></tr>
<tr><td>Total Current Liabilities</td><td>40,910</td><td>36,308</td><td>37,397</td><td>37,783</td><td>30,563</td></tr>
<tr><td>Long Term Debt</td><td>2,760</td><td>3,263</td><td>3,154</td><td>4,069</td><td>3,272</td></tr>
<tr><td>Deferred Taxes</td><td>5,365</td><td>3,657</td><td>4,169</td><td>1,620</td><td>5,006</td></tr>
<tr><td>Minority Interest</td><td>5,365</td><td>2,943</td><td>5,527</td><td>4,362</td><td>3,619</td></tr>
<tr><td>Pension Obligations</td><td>5,599</td><td>4,254</td><td>6,043</td><td>1,718</td><td>5,006</td></tr>
<tr><td>Capital Lease Obligations</td><td>3,384</td><td>1,806</td><td>4,013</td><td>3,472</td><td>2,473</td></tr>
<tr><td>Deferred Compensation</td><td>2,698</td><td>5,012</td><td>5,356</td><td>1,230</td><td>3,935</td></tr>
<tr><td>Other Long Term Liabilities</td><td>5,256</td><td>2,841</td><td>5,215</td><td>1,364</td><td>2,850</td></tr>
<tr><td>Total Liabilities</td><td>71,337</td><td>60,084</td><td>70,874</td><td>55,618</td><td>56,724</td></tr>
<tr><td>Shareholders' Equity</td><td></td></tr>
<tr><td>Preferred Stock</td><td>209</td><td>282</td><td>15</td><td>446</td><td>306</td></tr>
<tr><td>Common Stock</td><td>187</td><td>152</td><td>330</td><td>432</td><td>402</td></tr>
<tr><td>Paid in Capital</td><td>20,314</td><td>20,549</td><td>9,380</td><td>9,273</td><td>26,340</td></tr>
<tr><td>Retained Earnings</td><td>64,729</td><td>64,860</td><td>76,154</td><td>56,280</td><td>66,869</td></tr>
<tr><td>Repurchased Stock</td><td>869</td><td>529</td><td>970</td><td>525</td><td>172</td></tr>
<tr><td>Other Equity</td><td>72</td><td>309</td><td>372</td><td>330</td><td>327</td></tr>
<tr><td>Total Shareholders' Equity</td><td>84,642</td><td>85,623</td><td>85,281</td><td>66,236</td><td>94,072</td></tr>
<tr><td>Total Liabilities and Shareholders' Equity</td><td>155,979</td><td>145,707</td><td>156,155</td><td>121,854</td><td>150,796</td></tr>
<tr><td>Shares Outstanding</td><td>2,222</td><td>1,826</td><td>4,567</td><td>1,846</td><td>3,345</td></tr>
</table>
</body></html>
