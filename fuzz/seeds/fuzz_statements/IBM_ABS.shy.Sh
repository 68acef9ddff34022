<html><head><title>IBM Annual Balance Sheet</title></head><body>
<h2>IBM Ann&shy;ual Bal&shy;ance Sheet</h2>
<table border=1>
<tr><td>In Mill&shy;ions of USD</td><td>FY2023</td><td>FY2022</td><td>FY2021</td><td>FY2020</td><td>FY2019</td></tr>
<tr><td>Ass&shy;ets</td><td></td></tr>
<tr><td>Cash and Equiv&shy;alents</td><td>5,711</td><td>14,136</td><td>12,159</td><td>8,567</td><td>8,441</td></tr>
<tr><td>Short Term Inves&shy;tments</td><td>7,634</td><td>17,927</td><td>15,025</td><td>7,315</td><td>15,085</td></tr>
<tr><td>Recei&shy;vables</td><td>18,734</td><td>3,619</td><td>3,273</td><td>15,262</td><td>14,151</td></tr>
<tr><td>Inven&shy;tories</td><td>7,402</td><td>715</td><td>7,174</td><td>10,264</td><td>1,147</td></tr>
<tr><td>Other Cur&shy;rent Ass&shy;ets</td><td>15,093</td><td>17,532</td><td>15,792</td><td>19,950</td><td>16,019</td></tr>
<tr><td>Total Cur&shy;rent Ass&shy;ets</td><td>54,574</td><td>53,929</td><td>53,423</td><td>61,358</td><td>54,843</td></tr>
<tr><td>Prop&shy;erty and Equi&shy;pment</td><td>20,947</td><td>2,828</td><td>20,223</td><td>18,750</td><td>25,066</td></tr>
<tr><td>Good&shy;will</td><td>8,670</td><td>27,052</td><td>1,040</td><td>26,479</td><td>20,072</td></tr>
<tr><td>Intan&shy;gibles</td><td>28,973</td><td>5,999</td><td>24,894</td><td>12,826</td><td>14,084</td></tr>
<tr><td>Long Term Inves&shy;tments</td><td>3,141</td><td>24,956</td><td>23,807</td><td>25,600</td><td>20,887</td></tr>
<tr><td>Defe&shy;rred Cha&shy;rges</td><td>19,403</td><td>16,754</td><td>12,331</td><td>24,777</td><td>14,548</td></tr>
<tr><td>Other Ass&shy;ets</td><td>27,134</td><td>23,744</td><td>25,556</td><td>6,368</td><td>14,094</td></tr>
<tr><td>Total Ass&shy;ets</td><td>162,842</td><td>155,262</td><td>161,274</td><td>176,158</td><td>163,594</td></tr>
<tr><td>Liabi&shy;lities &amp; Share&shy;holder's Equ&shy;ity</td><td></td></tr>
<tr><td>Acco&shy;unts Pay&shy;able</td><td>3,468</td><td>6,676</td><td>5,789</td><td>3,558</td><td>3,844</td></tr>
<tr><td>Short Term Debt</td><td>8,044</td><td>4,052</td><td>6,773</td><td>4,879</td><td>7,443</td></tr>
<tr><td>Acc&shy;rued Expe&shy;nses</td><td>4,673</td><td>7,142</td><td>3,854</td><td>3,576</td><td>3,337</td></tr>
<tr><td>Cur&shy;rent Por&shy;tion of Long Term Debt</td><td>4,413</td><td>5,061</td><td>6,596</td><td>3,840</td><td>5,087</td></tr>
<tr><td>Inc&shy;ome Taxes Pay&shy;able</td><td>5,096</td><td>4,347</td><td>3,289</td><td>6,059</td><td>3,468</td></tr>
<tr><td>Defe&shy;rred Rev&shy;enue</td><td>3,370</td><td>5,682</td><td>6,241</td><td>7,328</td><td>3,386</td></tr>
<tr><td>Other Cur&shy;rent Liabi&shy;lities</td><td>7,507</td><td>6,614</td><td>5,241</td><td>8,103</td><td>6,756</td></tr>
<tr><td>Total Cur&shy;rent Liabi&shy;lities</td><td>36,571</td><td>39,574</td><td>37,783</td><td>37,343</td><td>33,321</td></tr>
<tr><td>Long Term Debt</td><td>6,155</td><td>4,176</td><td>5,660</td><td>5,496</td><td>5,889</td></tr>
<tr><td>Defe&shy;rred Taxes</td><td>4,152</td><td>2,530</td><td>3,935</td><td>1,761</td><td>4,580</td></tr>
<tr><td>Mino&shy;rity Inte&shy;rest</td><td>2,198</td><td>3,664</td><td>5,951</td><td>3,258</td><td>5,087</td></tr>
<tr><td>Pen&shy;sion Oblig&shy;ations</td><td>2,068</td><td>1,754</td><td>5,934</td><td>5,566</td><td>1,685</td></tr>
<tr><td>Cap&shy;ital Lease Oblig&shy;ations</td><td>5,406</td><td>2,220</td><td>6,386</td><td>3,998</td><td>3,615</td></tr>
<tr><td>Defe&shy;rred Compen&shy;sation</td><td>5,813</td><td>4,424</td><td>5,854</td><td>2,237</td><td>5,284</td></tr>
<tr><td>Other Long Term Liabi&shy;lities</td><td>2,230</td><td>1,614</td><td>4,983</td><td>3,840</td><td>3,877</td></tr>
<tr><td>Total Liabi&shy;lities</td><td>64,593</td><td>59,956</td><td>76,486</td><td>63,499</td><td>63,338</td></tr>
<tr><td>Shareh&shy;olders' Equ&shy;ity</td><td></td></tr>
<tr><td>Pref&shy;erred Stock</td><td>282</td><td>34</td><td>63</td><td>179</td><td>385</td></tr>
<tr><td>Com&shy;mon Stock</td><td>814</td><td>782</td><td>294</td><td>365</td><td>763</td></tr>
<tr><td>Paid in Cap&shy;ital</td><td>28,492</td><td>24,779</td><td>11,022</td><td>30,417</td><td>24,061</td></tr>
<tr><td>Reta&shy;ined Earn&shy;ings</td><td>69,964</td><td>70,009</td><td>73,774</td><td>82,130</td><td>76,836</td></tr>
<tr><td>Repur&shy;chased Stock</td><td>1,542</td><td>686</td><td>386</td><td>800</td><td>1,884</td></tr>
<tr><td>Other Equ&shy;ity</td><td>239</td><td>388</td><td>21</td><td>368</td><td>95</td></tr>
<tr><td>Total Shareh&shy;olders' Equ&shy;ity</td><td>98,249</td><td>95,306</td><td>84,788</td><td>112,659</td><td>100,256</td></tr>
<tr><td>Total Liabi&shy;lities and Shareh&shy;olders' Equ&shy;ity</td><td>162,842</td><td>155,262</td><td>161,274</td><td>176,158</td><td>163,594</td></tr>
<tr><td>Sha&shy;res Outst&shy;anding</td><td>1,893</td><td>3,161</td><td>695</td><td>3,620</td><td>1,263</td></tr>
</table>
</body></html>
