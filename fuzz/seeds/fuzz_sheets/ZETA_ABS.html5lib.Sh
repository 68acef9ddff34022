<meta charset=windows-1252><title>ZETA Annual Balance Sheet</title><body>
<h2>ZETA Annual Balance Sheet</h2>
<table border=1>
<tr><td>In Millions of USD<td>FY2023<td>FY2022<td>FY2021<td>FY2020<td>FY2019</tr>
<tr><td>Assets<td></tr>
<tr><td>Cash and Equivalents<td>5,218<td>3,770<td>3,591<td>6,059<td>18,795</tr>
<tr><td>Short Term Investments<td>16,120<td>15,606<td>4,401<td>15,667<td>10,675</tr>
<tr><td>Receivables<td>9,743<td>2,510<td>17,798<td>864<td>7,892</tr>
<tr><td>Inventories<td>2,365<td>16,683<td>6,568<td>16,312<td>9,829</tr>
<tr><td>Other Current Assets<td>17,026<td>14,186<td>19,033<td>13,082<td>6,117</tr>
<tr><td>Total Current Assets<td>50,472<td>52,755<td>51,391<td>51,984<td>53,308</tr>
<tr><td>Property and Equipment<td>23,580<td>20,670<td>25,809<td>25,373<td>15,997</tr>
<tr><td>Goodwill<td>28,533<td>5,150<td>25,903<td>705<td>22,042</tr>
<tr><td>Intangibles<td>18,428<td>21,929<td>22,412<td>7,096<td>16,764</tr>
<tr><td>Long Term Investments<td>5,339<td>4,722<td>2,886<td>17,998<td>19,553</tr>
<tr><td>Deferred Charges<td>24,392<td>13,617<td>14,292<td>16,042<td>12,227</tr>
<tr><td>Other Assets<td>5,235<td>26,864<td>13,462<td>2,656<td>10,905</tr>
<tr><td>Total Assets<td>155,979<td>145,707<td>156,155<td>121,854<td>150,796</tr>
<tr><td>Liabilities &amp; Shareholder's Equity<td></tr>
<tr><td>Accounts Payable<td>6,597<td>4,036<td>5,356<td>5,446<td>5,896</tr>
<tr><td>Short Term Debt<td>7,549<td>3,730<td>3,310<td>5,544<td>3,875</tr>
<tr><td>Accrued Expenses<td>7,237<td>6,396<td>6,730<td>5,995<td>5,850</tr>
<tr><td>Current Portion of Long Term Debt<td>5,521<td>7,081<td>5,481<td>4,715<td>3,890</tr>
<tr><td>Income Taxes Payable<td>3,213<td>6,207<td>5,278<td>5,446<td>3,046</tr>
<tr><td>Deferred Revenue<td>6,738<td>5,464<td>7,339<td>5,702<td>3,196</tr>
<tr><td>Other Current Liabilities<td>4,055<td>3,394<td>3,903<td>4,935<td>4,810</tr>
<tr><td>Total Current Liabilities<td>40,910<td>36,308<td>37,397<td>37,783<td>30,563</tr>
<tr><td>Long Term Debt<td>2,760<td>3,263<td>3,154<td>4,069<td>3,272</tr>
<tr><td>Deferred Taxes<td>5,365<td>3,657<td>4,169<td>1,620<td>5,006</tr>
<tr><td>Minority Interest<td>5,365<td>2,943<td>5,527<td>4,362<td>3,619</tr>
<tr><td>Pension Obligations<td>5,599<td>4,254<td>6,043<td>1,718<td>5,006</tr>
<tr><td>Capital Lease Obligations<td>3,384<td>1,806<td>4,013<td>3,472<td>2,473</tr>
<tr><td>Deferred Compensation<td>2,698<td>5,012<td>5,356<td>1,230<td>3,935</tr>
<tr><td>Other Long Term Liabilities<td>5,256<td>2,841<td>5,215<td>1,364<td>2,850</tr>
<tr><td>Total Liabilities<td>71,337<td>60,084<td>70,874<td>55,618<td>56,724</tr>
<tr><td>Shareholders' Equity<td></tr>
<tr><td>Preferred Stock<td>209<td>282<td>15<td>446<td>306</tr>
<tr><td>Common Stock<td>187<td>152<td>330<td>432<td>402</tr>
<tr><td>Paid in Capital<td>20,314<td>20,549<td>9,380<td>9,273<td>26,340</tr>
<tr><td>Retained Earnings<td>64,729<td>64,860<td>76,154<td>56,280<td>66,869</tr>
<tr><td>Repurchased Stock<td>869<td>529<td>970<td>525<td>172</tr>
<tr><td>Other Equity<td>72<td>309<td>372<td>330<td>327</tr>
<tr><td>Total Shareholders' Equity<td>84,642<td>85,623<td>85,281<td>66,236<td>94,072</tr>
<tr><td>Total Liabilities and Shareholders' Equity<td>155,979<td>145,707<td>156,155<td>121,854<td>150,796</tr>
<tr><td>Shares Outstanding<td>2,222<td>1,826<td>4,567<td>1,846<td>3,345</tr>
</table>

