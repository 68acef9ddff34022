<html><head><title>IBM Annual Balance Sheet</title><script type="application/ld+json">{"@context": "https://schema.org", "@type": "WebPage", "text": "IBM Annual Balance Sheet In Millions of USD FY2023 FY2022 FY2021 FY2020 FY2019 Assets Cash and Equivalents 5,711 14,136 12,159 8,567 8,441 Short Term Investments 7,634 17,927 15,025 7,315 15,085 Receivables 18,734 3,619 3,273 15,262 14,151 Inventories 7,402 715 7,174 10,264 1,147 Other Current Assets 15,093 17,532 15,792 19,950 16,019 Total Current Assets 54,574 53,929 53,423 61,358 54,843 Property and Equipment 20,947 2,828 20,223 18,750 25,066 Goodwill 8,670 27,052 1,040 26,479 20,072 Intangibles 28,973 5,999 24,894 12,826 14,084 Long Term Investments 3,141 24,956 23,807 25,600 20,887 Deferred Charges 19,403 16,754 12,331 24,777 14,548 Other Assets 27,134 23,744 25,556 6,368 14,094 Total Assets 162,842 155,262 161,274 176,158 163,594 Liabilities & Shareholder's Equity Accounts Payable 3,468 6,676 5,789 3,558 3,844 Short Term Debt 8,044 4,052 6,773 4,879 7,443 Accrued Expenses 4,673 7,142 3,854 3,576 3,337 Current Portion of Long Term Debt 4,413 5,061 6,596 3,840 5,087 Income Taxes Payable 5,096 4,347 3,289 6,059 3,468 Deferred Revenue 3,370 5,682 6,241 7,328 3,386 Other Current Liabilities 7,507 6,614 5,241 8,103 6,756 Total Current Liabilities 36,571 39,574 37,783 37,343 33,321 Long Term Debt 6,155 4,176 5,660 5,496 5,889 Deferred Taxes 4,152 2,530 3,935 1,761 4,580 Minority Interest 2,198 3,664 5,951 3,258 5,087 Pension Obligations 2,068 1,754 5,934 5,566 1,685 Capital Lease Obligations 5,406 2,220 6,386 3,998 3,615 Deferred Compensation 5,813 4,424 5,854 2,237 5,284 Other Long Term Liabilities 2,230 1,614 4,983 3,840 3,877 Total Liabilities 64,593 59,956 76,486 63,499 63,338 Shareholders' Equity Preferred Stock 282 34 63 179 385 Common Stock 814 782 294 365 763 Paid in Capital 28,492 24,779 11,022 30,417 24,061 Retained Earnings 69,964 70,009 73,774 82,130 76,836 Repurchased Stock 1,542 686 386 800 1,884 Other Equity 239 388 21 368 95 Total Shareholders' Equity 98,249 95,306 84,788 112,659 100,256 Total Liabilities and Shareholders' Equity 162,842 155,262 161,274 176,158 163,594 Shares Outstanding 1,893 3,161 695 3,620 1,263"}</script></head><body>
<h2>IBM Annual Balance Sheet</h2>
<table border=1>
<tr><td>In Millions of USD</td><td>FY2023</td><td>FY2022</td><td>FY2021</td><td>FY2020</td><td>FY2019</td></tr>
<tr><td>Assets</td><td></td></tr>
<tr><td>Cash and Equivalents</td><td>5,711</td><td>14,136</td><td>12,159</td><td>8,567</td><td>8,441</td></tr>
<tr><td>Short Term Investments</td><td>7,634</td><td>17,927</td><td>15,025</td><td>7,315</td><td>15,085</td></tr>
<tr><td>Receivables</td><td>18,734</td><td>3,619</td><td>3,273</td><td>15,262</td><td>14,151</td></tr>
<tr><td>Inventories</td><td>7,402</td><td>715</td><td>7,174</td><td>10,264</td><td>1,147</td></tr>
<tr><td>Other Current Assets</td><td>15,093</td><td>17,532</td><td>15,792</td><td>19,950</td><td>16,019</td></tr>
<tr><td>Total Current Assets</td><td>54,574</td><td>53,929</td><td>53,423</td><td>61,358</td><td>54,843</td></tr>
<tr><td>Property and Equipment</td><td>20,947</td><td>2,828</td><td>20,223</td><td>18,750</td><td>25,066</td></tr>
<tr><td>Goodwill</td><td>8,670</td><td>27,052</td><td>1,040</td><td>26,479</td><td>20,072</td></tr>
<tr><td>Intangibles</td><td>28,973</td><td>5,999</td><td>24,894</td><td>12,826</td><td>14,084</td></tr>
<tr><td>Long Term Investments</td><td>3,141</td><td>24,956</td><td>23,807</td><td>25,600</td><td>20,887</td></tr>
<tr><td>Deferred Charges</td><td>19,403</td><td>16,754</td><td>12,331</td><td>24,777</td><td>14,548</td></tr>
<tr><td>Other Assets</td><td>27,134</td><td>23,744</td><td>25,556</td><td>6,368</td><td>14,094</td></tr>
<tr><td>Total Assets</td><td>162,842</td><td>155,262</td><td>161,274</td><td>176,158</td><td>163,594</td></tr>
<tr><td>Liabilities &amp; Shareholder's Equity</td><td></td></tr>
<tr><td>Accounts Payable</td><td>3,468</td><td>6,676</td><td>5,789</td><td>3,558</td><td>3,844</td></tr>
<tr><td>Short Term Debt</td><td>8,044</td><td>4,052</td><td>6,773</td><td>4,879</td><td>7,443</td></tr>
<tr><td>Accrued Expenses</td><td>4,673</td><td>7,142</td><td>3,854</td><td>3,576</td><td>3,337</td></tr>
<tr><td>Current Portion of Long Term Debt</td><td>4,413</td><td>5,061</td><td>6,596</td><td>3,840</td><td>5,087</td></tr>
<tr><td>Income Taxes Payable</td><td>5,096</td><td>4,347</td><td>3,289</td><td>6,059</td><td>3,468</td></tr>
<tr><td>Deferred Revenue</td><td>3,370</td><td>5,682</td><td>6,241</td><td>7,328</td><td>3,386</td></tr>
<tr><td>Other Current Liabilities</td><td>7,507</td><td>6,614</td><td>5,241</td><td>8,103</td><td>6,756</td></tr>
<tr><td>Total Current Liabilities</td><td>36,571</td><td>39,574</td><td>37,783</td><td>37,343</td><td>33,321</td></tr>
<tr><td>Long Term Debt</td><td>6,155</td><td>4,176</td><td>5,660</td><td>5,496</td><td>5,889</td></tr>
<tr><td>Deferred Taxes</td><td>4,152</td><td>2,530</td><td>3,935</td><td>1,761</td><td>4,580</td></tr>
<tr><td>Minority Interest</td><td>2,198</td><td>3,664</td><td>5,951</td><td>3,258</td><td>5,087</td></tr>
<tr><td>Pension Obligations</td><td>2,068</td><td>1,754</td><td>5,934</td><td>5,566</td><td>1,685</td></tr>
<tr><td>Capital Lease Obligations</td><td>5,406</td><td>2,220</td><td>6,386</td><td>3,998</td><td>3,615</td></tr>
<tr><td>Deferred Compensation</td><td>5,813</td><td>4,424</td><td>5,854</td><td>2,237</td><td>5,284</td></tr>
<tr><td>Other Long Term Liabilities</td><td>2,230</td><td>1,614</td><td>4,983</td><td>3,840</td><td>3,877</td></tr>
<tr><td>Total Liabilities</td><td>64,593</td><td>59,956</td><td>76,486</td><td>63,499</td><td>63,338</td></tr>
<tr><td>Shareholders' Equity</td><td></td></tr>
<tr><td>Preferred Stock</td><td>282</td><td>34</td><td>63</td><td>179</td><td>385</td></tr>
<tr><td>Common Stock</td><td>814</td><td>782</td><td>294</td><td>365</td><td>763</td></tr>
<tr><td>Paid in Capital</td><td>28,492</td><td>24,779</td><td>11,022</td><td>30,417</td><td>24,061</td></tr>
<tr><td>Retained Earnings</td><td>69,964</td><td>70,009</td><td>73,774</td><td>82,130</td><td>76,836</td></tr>
<tr><td>Repurchased Stock</td><td>1,542</td><td>686</td><td>386</td><td>800</td><td>1,884</td></tr>
<tr><td>Other Equity</td><td>239</td><td>388</td><td>21</td><td>368</td><td>95</td></tr>
<tr><td>Total Shareholders' Equity</td><td>98,249</td><td>95,306</td><td>84,788</td><td>112,659</td><td>100,256</td></tr>
<tr><td>Total Liabilities and Shareholders' Equity</td><td>162,842</td><td>155,262</td><td>161,274</td><td>176,158</td><td>163,594</td></tr>
<tr><td>Shares Outstanding</td><td>1,893</td><td>3,161</td><td>695</td><td>3,620</td><td>1,263</td></tr>
</table>
</body></html>
